/*
 * Runs a private cupsd whose configuration, spool, logs and socket lie in a temporary folder, and
 * controls it with the CUPS command-line tools. These find it through CUPS_SERVER, which the
 * constructor sets before it starts the server and adds the printer. The state of the server is
 * read from what lpstat prints, and finished jobs are the files that the backend script leaves in
 * "jobs".
 */
#include "support/print_server.h"

#include "platform/system/files.h"

#include <QDir>
#include <QProcess>
#include <QThread>

#include <cups/cups.h>

#include <csignal>
#include <sys/wait.h>

namespace remicon {
namespace {

/// Keeps each job in the folder that its device names: keep:/FOLDER.
constexpr char keeping_backend[] = R"(#!/bin/sh
[ $# -eq 0 ] && { echo 'file keep "Unknown" "Keeps each job"'; exit 0; }
out=${DEVICE_URI#keep:}
cat "${6:--}" > "$out/$1.part" && mv "$out/$1.part" "$out/$(printf %04d "$1").pdf"
)";

} // namespace

PrintServer::PrintServer() : m_saved_server(qgetenv("CUPS_SERVER")) {
    if (!QFile::exists("/usr/sbin/cupsd"))
        throw std::runtime_error("CUPS is not installed: scripts/install-packages installs it.");
    const QDir home(m_home.path());
    // A socket file in the test's own folder needs no port, so it cannot clash with another print
    // server.
    m_socket = home.filePath("cups.sock");
    for (const char* folder : {"spool/tmp", "cache", "state", "log", "jobs", "bin/backend"})
        home.mkpath(folder);
    // The server's own programs are the system's; the printer's device is the one above.
    for (const char* folder : {"filter", "daemon", "cgi-bin", "monitor", "notifier", "driver"})
        QFile::link(QString("/usr/lib/cups/") + folder, home.filePath(QString("bin/") + folder));
    // CUPS picks a backend by the scheme of the device address, so "keep:/..." runs the file named
    // "keep". The script pads the job number to four digits: job 7 becomes 0007.pdf. It writes to
    // a .part file and renames it when complete, so printed() never lists half a job.
    write_file(home.filePath("bin/backend/keep"), keeping_backend);
    // Run by root, a backend that only its owner may run keeps the owner's rights.
    QFile::setPermissions(home.filePath("bin/backend/keep"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(home.filePath("jobs"), QFile::Permissions(0x7777));
    // With no authentication type set, the lpadmin calls below are not stopped by a password
    // prompt.
    write_file(home.filePath("cupsd.conf"), QString("Listen %1\nLogLevel warn\nBrowsing No\nDefaultAuthType None\n"
                                                    "WebInterface No\n<Policy default>\n<Limit All>\nOrder "
                                                    "deny,allow\n</Limit>\n</Policy>\n<Location />\nOrder "
                                                    "deny,allow\n</Location>\n")
                                                .arg(m_socket)
                                                .toUtf8());
    // Every path the server would otherwise take from the system is moved under the temporary
    // folder. The empty one, for ServerRoot, stands for that folder itself.
    QString files;
    for (const auto& [key, path] :
         std::initializer_list<std::pair<const char*, const char*>>{{"ServerRoot", ""},
                                                                    {"ServerBin", "bin"},
                                                                    {"RequestRoot", "spool"},
                                                                    {"TempDir", "spool/tmp"},
                                                                    {"CacheDir", "cache"},
                                                                    {"StateDir", "state"},
                                                                    {"ErrorLog", "log/error_log"},
                                                                    {"AccessLog", "log/access_log"},
                                                                    {"PageLog", "log/page_log"}})
        files += QString("%1 %2\n").arg(key, QDir::cleanPath(home.filePath(path)));
    write_file(home.filePath("cups-files.conf"), (files + "Sandboxing Relaxed\n").toUtf8());
    // Must be set before start(), because the tools that run() launches inherit it and would
    // otherwise ask another server.
    qputenv("CUPS_SERVER", m_socket.toUtf8());
    // The print system's library keeps the server that it first found in the environment, and so would go on asking
    // an earlier test's server in this process.
    cupsSetServer(nullptr);
    // The program's default printer is the server's, whatever the test's user has chosen.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    start();
    // Needs the running server. After -p, -E enables the printer and lets it accept jobs; "raw"
    // passes the data on unfiltered, so the kept file is what the program sent.
    run("lpadmin", {"-p", "PDF", "-E", "-v", "keep:" + home.filePath("jobs"), "-m", "raw"});
    run("lpadmin", {"-d", "PDF"});
}

PrintServer::~PrintServer() {
    // Must come before the variable is put back: stop() asks lpstat whether this server is still
    // there.
    stop();
    qputenv("CUPS_SERVER", m_saved_server);
    cupsSetServer(nullptr);
}

void PrintServer::start() {
    // A server that was started and not stopped since is left alone; m_pid is 0 only when there is
    // none.
    if (m_pid != 0)
        return;
    QFile::remove(m_socket);
    const QString home = m_home.path();
    // -f keeps cupsd in the foreground. It would otherwise fork, and m_pid would name a process
    // that has already ended.
    if (!QProcess::startDetached("/usr/sbin/cupsd", {"-f", "-c", home + "/cupsd.conf", "-s", home + "/cups-files.conf"},
                                 home, &m_pid))
        throw std::runtime_error("cupsd did not start.");
    // Asks up to 100 times with pauses of 50 ms, so about five seconds plus the time lpstat takes.
    // The match needs English output, which the LC_ALL set in main provides.
    for (int tries = 0; tries < 100 && run("lpstat", {"-r"}).contains("not running"); ++tries)
        QThread::msleep(50);
    if (run("lpstat", {"-r"}).contains("not running")) {
        // When the constructor is the caller, the exception means that no destructor will run, so
        // the process has to be ended here.
        stop();
        throw std::runtime_error("cupsd did not answer: see " + home.toStdString() + "/log/error_log.");
    }
}

void PrintServer::stop() {
    if (m_pid == 0)
        return;
    ::kill(static_cast<pid_t>(std::exchange(m_pid, 0)), SIGTERM);
    // SIGTERM only asks the server to end. Waiting until it no longer answers lets the caller rely
    // on its being down, and a following start() does not meet the old one.
    for (int tries = 0; tries < 100 && !run("lpstat", {"-r"}).contains("not running"); ++tries)
        QThread::msleep(50);
}

void PrintServer::refuse() {
    run("cupsreject", {"-r", "작업 거부", "PDF"});
}

void PrintServer::accept() {
    run("cupsaccept", {"PDF"});
}

void PrintServer::pause() {
    run("cupsdisable", {"PDF"});
}

void PrintServer::resume() {
    run("cupsenable", {"PDF"});
}

void PrintServer::remove_printer() {
    run("lpadmin", {"-x", "PDF"});
}

QStringList PrintServer::printed() const {
    QStringList files;
    // The padded numbers make name order job order: 0009.pdf comes before 0010.pdf. The pattern
    // leaves out .part files, which are still being written.
    for (const QString& name : QDir(m_home.filePath("jobs")).entryList({"*.pdf"}, QDir::Files, QDir::Name))
        files << m_home.filePath("jobs/" + name);
    return files;
}

int PrintServer::waiting() const {
    // lpstat prints one line for each waiting job, so the line breaks are the count.
    return static_cast<int>(run("lpstat", {"-o", "PDF"}).count(u'\n'));
}

QString PrintServer::run(const QString& program, const QStringList& arguments) const {
    QProcess process;
    // Messages on the error channel are merged in, so callers that search the text see them too.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Waits at most 30 seconds. Neither a timeout nor the exit code is reported; callers have only
    // the output to go by.
    process.waitForFinished(30'000);
    return QString::fromUtf8(process.readAll());
}

} // namespace remicon
