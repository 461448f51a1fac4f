#pragma once

#include "platform/base/event.h"

#include <QMap>
#include <QProcess>

// Other programs. Each is started with an argument list, never through a shell.
namespace remicon {

/// Variables that a program gets on top of this one's. It never gets the database password.
using Environment = QMap<QString, QString>;

/// Starts a program that outlives this one.
void start_detached(const QString& program, const QStringList& arguments, const QString& folder);
/// Starts a program that the operator works, such as an editor. With `wait`, it has this program's terminal until
/// it ends, and nothing else is handled meanwhile. False when it cannot be started.
bool start_for_operator(const QString& program, const QStringList& arguments, bool wait);
/// Waits for a program, while the windows go on drawing. False when it fails, or has to be ended at the limit.
bool run_to_end(const QString& program, const QStringList& arguments, const Environment& environment,
                std::chrono::milliseconds limit);

/// A program that runs beside this one, and no longer. The object deletes itself when the program has ended.
class ChildProgram : public QObject {
public:
    /// Throws when the program cannot be started.
    ChildProgram(QObject* parent, const QString& path, const QString& folder, const Environment& environment);
    ~ChildProgram() override;

    Event<> ended;

private:
    QProcess m_process;
};

} // namespace remicon
