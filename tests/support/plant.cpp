/*
 * Builds the surroundings of a test: three databases, a folder for each station and a clock that
 * moves only when told. Both constructors hand open a function that makes and names a schema for
 * each database key. It fills m_sources, connects the test's own connections and sets up the
 * console's folder; another station's folder follows when it is first asked for.
 */
#include "support/plant.h"

#include "setup/station_setup.h"

#include <QUuid>

namespace remicon {

void TestClock::delay_time(std::chrono::milliseconds length) {
    // Both clocks must move together: now() returns `time`, while steady() adds `paused` to the
    // real steady clock.
    paused += length;
    time = time.addMSecs(length.count());
}

// The temporary folder goes away with the plant. The other constructor leaves m_temporary empty,
// so its folder stays.
Plant::Plant(Backend backend, Content content) : m_temporary(std::in_place), m_content(content) {
    m_root.setPath(m_temporary->path());
    open(backend, [this](const QString& key) {
        // A schema stands in for a database, which takes far longer to create.
        const QString schema = key + ("_" + QUuid::createUuid().toString(QUuid::Id128));
        shipping.execute("CREATE SCHEMA " + schema); // Any connection will do.
        // Only schemas listed here are dropped by the destructor; those of a lasting plant never
        // enter the list.
        m_schemas << schema;
        return schema;
    });
}

Plant::Plant(Backend backend, const QString& folder, const QString& name)
    : m_root(folder), m_content(Empty), m_new(!m_root.exists("whole")) {
    // Without the mark "whole", an earlier run did not finish building, so its remains are cleared
    // before anything is made.
    if (m_new) {
        m_root.removeRecursively();
        QDir().mkpath(folder);
    }
    open(backend, [&](const QString& key) {
        const QString schema = key + "_" + name;
        if (m_new)
            shipping.execute("DROP SCHEMA IF EXISTS " + schema + " CASCADE");
        shipping.execute("CREATE SCHEMA IF NOT EXISTS " + schema);
        return schema;
    });
    // The server may listen on another port since the last run.
    for (const Role role : {Role::Console, Role::Status})
        if (m_root.exists(role == Role::Console ? "console" : "status"))
            set_up_station({Plant::folder(role).root(), role, m_sources, false, clock.today()});
}

void Plant::keep() {
    write_file(m_root.filePath("whole"), "");
}

void Plant::open(Backend backend, const std::function<QString(const QString& key)>& schema_of) {
    const QString server = qEnvironmentVariable("PLANT_TEST_POSTGRES");
    if (backend == Backend::PostgreSQL && server.isEmpty())
        throw std::runtime_error("No PostgreSQL: run this test through scripts/test or scripts/with-postgres.");

    // schema_of runs SQL on `shipping`, so this connection must be open before the loop. The loop
    // then replaces it with one whose search path is the new schema.
    if (backend == Backend::PostgreSQL)
        shipping.connect(Source(server, Folder(m_root.path()), "factory"));
    for (const auto& [key, database] : {std::pair{"shipping", &shipping}, {"sales", &sales}, {"truck", &truck}}) {
        // On SQLite a source is a file such as "sqlite:ROOT/shipping.db", and schema_of is never
        // called.
        m_sources[key] = backend == Backend::SQLite ? "sqlite:" + m_root.filePath(QString(key) + ".db")
                                                    : server + ";ConnSettings=set search_path to " + schema_of(key);
        database->disconnect();
        database->connect(Source(m_sources[key], Folder(m_root.path()), "factory"), Database::CreateIfMissing);
    }
    // Comes last because the set-up is given m_sources, which must hold all three databases by
    // now.
    folder(Role::Console);
}

Plant::~Plant() {
    for (const QString& schema : m_schemas)
        failure_of([&] { truck.execute("DROP SCHEMA " + schema + " CASCADE"); });
}

Folder Plant::folder(Role role) {
    const Folder folder(m_root.filePath(role == Role::Console ? "console" : "status"));
    // set_ini and configure below call folder again. By then the folder exists, so those calls
    // skip this block and the recursion ends.
    if (!folder.exists(".")) {
        set_up_station({folder.root(), role, m_sources, m_content == Sample, clock.today()});
        QDir().mkpath(folder.path("printed"));
        set_ini("devices", "printer", "printed", role);
        set_ini("devices", "LPT1", "lpt1.txt", role);
        configure(1, "00", role); // A test that wants a serial line attaches one.
    }
    return folder;
}

void Plant::configure(int position, const QByteArray& bytes, Role role) {
    const QString path = folder(role).path(Configuration::file_name(role));
    // Replaces as many bytes as it is given, so the later ones keep their positions: position 1
    // with "00" overwrites the first two.
    write_file(path, read_file(path).replace(position - 1, bytes.size(), bytes));
}

void Plant::set_ini(const QString& section, const QString& key, const QString& value, Role role) {
    IniFile(folder(role).path("station.ini")).set_value(section, key, value);
}

void Plant::set_setting(const Text& field, const QString& value, Role role) {
    LocalTable settings(folder(role).path(etc::file().path));
    settings.update(settings.first(), field, value);
}

// Only statements that hold `part` count; an empty `part` matches every one. With nth = 2 the
// first match leaves 1, the second reaches 0 and throws, and the third goes to -1 and runs, so
// just one statement fails.
FailingStatement::FailingStatement(Database& database, int nth, const QString& part) : m_remaining(nth) {
    database.about_to_run.on(this, [this, part](const QString& sql) {
        if (sql.contains(part) && --m_remaining == 0)
            throw Error(Error::ServerRefused, "시험: 서버가 거절했습니다.", sql);
    });
}

} // namespace remicon
