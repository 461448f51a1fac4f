/*
 * Builds a throwaway PostgreSQL cluster in a temporary folder and points PLANT_TEST_POSTGRES at
 * it. The constructor creates the cluster, finds a port, creates the database "plant" and only
 * then changes the variable; the destructor stops the server and puts the old value back. Plant
 * reads the variable when it is constructed, so a plant meant for this server must be made after
 * it.
 */
#include "support/own_server.h"

#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>

#include <unistd.h>

namespace remicon {
namespace {

/// The programs of the newest server that is installed.
QString server_programs() {
    QStringList found;
    for (QDirIterator each("/usr/lib/postgresql", {"pg_ctl"}, QDir::Files, QDirIterator::Subdirectories);
         each.hasNext();)
        found << QFileInfo(each.next()).path();
    // Sorts by the version folder as a number: for /usr/lib/postgresql/16/bin the section is "16".
    // Sorted as text, 9 would come after 16.
    std::ranges::sort(found, {}, [](const QString& bin) { return bin.section(u'/', -2, -2).toInt(); });
    if (found.isEmpty())
        throw std::runtime_error("No PostgreSQL server is installed.");
    return found.last();
}

} // namespace

OwnServer::OwnServer() : m_bin(server_programs()), m_saved_server(qEnvironmentVariable("PLANT_TEST_POSTGRES")) {
    if (::geteuid() == 0) // The server refuses to run as root.
        run("chown", {"postgres", m_home.path()});
    run(m_bin + "/initdb",
        {"-D", "data", "-U", "factory", "-E", "UTF8", "--locale=C.UTF-8", "--auth=trust", "--no-sync"});
    // The relays reach the server from addresses of their own, all of them this computer's.
    QFile rules(m_home.filePath("data/pg_hba.conf"));
    if (!rules.open(QIODevice::Append) || rules.write("host all all 127.0.0.0/8 trust\n") < 0)
        throw std::runtime_error("The test's own PostgreSQL server cannot be told whom to let in.");
    // Closing flushes the added rule to disk before the server starts and reads the file.
    rules.close();
    int port = 0;
    // Tries up to 20 random ports from 30000 to 39999. A port in use makes pg_ctl fail, which is
    // no error here, so the loop just draws another.
    for (int attempt = 0; attempt < 20 && !m_running; ++attempt) {
        port = 30000 + int(QRandomGenerator::global()->bounded(10000));
        m_options = QString("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off").arg(port).arg(m_home.path());
        m_running = run(m_bin + "/pg_ctl", {"-D", "data", "-l", "log", "-o", m_options, "-w", "start"}, false);
    }
    if (!m_running)
        throw std::runtime_error("The test's own PostgreSQL server did not start.");
    run(m_bin + "/psql", {"-q", "-h", m_home.path(), "-p", QString::number(port), "-U", "factory", "-c",
                          "CREATE DATABASE plant", "postgres"});
    qputenv("PLANT_TEST_POSTGRES",
            QString("Driver=PostgreSQL Unicode;Server=127.0.0.1;Port=%1;Database=plant").arg(port).toUtf8());
}

OwnServer::~OwnServer() {
    // The data is thrown away, so there is no orderly shutdown. A failure is ignored because an
    // exception leaving a destructor would end the process.
    if (m_running)
        run(m_bin + "/pg_ctl", {"-D", "data", "-m", "immediate", "stop"}, false);
    qputenv("PLANT_TEST_POSTGRES", m_saved_server.toUtf8());
}

void OwnServer::start() {
    // A server that already runs is left alone. m_options still holds the port that the
    // constructor chose, so published connection strings stay valid.
    if (!std::exchange(m_running, true))
        run(m_bin + "/pg_ctl", {"-D", "data", "-l", "log", "-o", m_options, "-w", "start"});
}

void OwnServer::stop() {
    // "fast" cuts off clients that are still connected, so the test's own open connections do not
    // hold up the stop.
    if (std::exchange(m_running, false))
        run(m_bin + "/pg_ctl", {"-D", "data", "-m", "fast", "-w", "stop"});
}

bool OwnServer::run(const QString& program, const QStringList& arguments, bool must_work) {
    QProcess process;
    process.setWorkingDirectory(m_home.path());
    // Under root, programs run as postgres through runuser. Only chown stays with root, since it
    // has to give the folder away.
    const bool as_owner = ::geteuid() == 0 && program != "chown";
    process.start(as_owner ? "runuser" : program,
                  as_owner ? QStringList{"-u", "postgres", "--", program} + arguments : arguments);
    const bool worked = process.waitForFinished(60'000) && process.exitCode() == 0;
    if (!worked && must_work)
        throw std::runtime_error(
            (program + ": " + QString::fromLocal8Bit(process.readAllStandardError())).toStdString());
    return worked;
}

} // namespace remicon
