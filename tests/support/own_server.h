#pragma once

#include <QTemporaryDir>

namespace remicon {

/// A PostgreSQL server of the test's own, which the test can really stop. While it lives, the test's plants are
/// made on it rather than on the shared server of scripts/with-postgres.
class OwnServer {
public:
    OwnServer();
    ~OwnServer();
    Q_DISABLE_COPY_MOVE(OwnServer)

    /// Stops it as its administrator would, and waits until it is down.
    void stop();
    /// Starts it again, with its data and on its port.
    void start();
    bool is_running() const { return m_running; }

private:
    bool run(const QString& program, const QStringList& arguments, bool must_work = true);

    QTemporaryDir m_home;
    QString m_bin;
    QString m_saved_server;
    QString m_options;
    bool m_running = false;
};

} // namespace remicon
