#pragma once

#include <QStringList>
#include <QTemporaryDir>

namespace remicon {

/// A print system (CUPS) of the test's own, with one printer, "PDF", as the default, which keeps each job as a PDF
/// file. The program reaches it through CUPS_SERVER while it lives; a print system of the computer is not touched.
/// The test can make the printer refuse jobs and stop it as an administrator would, and really stop the server.
class PrintServer {
public:
    PrintServer();
    ~PrintServer();
    Q_DISABLE_COPY_MOVE(PrintServer)

    /// `cupsreject`: jobs are refused. `accept` undoes it.
    void refuse();
    void accept();
    /// `cupsdisable`: jobs are taken and wait. `resume` prints them.
    void pause();
    void resume();
    /// `lpadmin -x`: the printer is gone, and there is no default printer.
    void remove_printer();
    /// The server itself, as its service would be stopped and started.
    void stop();
    void start();

    /// The jobs printed so far, as PDF files, oldest first.
    QStringList printed() const;
    /// The jobs waiting in the queue.
    int waiting() const;

private:
    QString run(const QString& program, const QStringList& arguments) const;

    QTemporaryDir m_home;
    QString m_socket;
    qint64 m_pid = 0;
    QByteArray m_saved_server;
};

} // namespace remicon
