#include "setup/station_setup.h"

#include "platform/sql/definitions.h"
#include "platform/system/ini_file.h"
#include "schema/sales.h"
#include "schema/truck.h"
#include "setup/sample_plant.h"
#include "setup/working_folder.h"

#include <QDir>

#include <ranges>

namespace remicon {
namespace {

/// One of the three databases, as the installer named it.
struct Place {
    QString key;   ///< shipping, sales or truck: the option and the key in station.ini
    QString title; ///< for the installer's eyes
    QString text;  ///< the source, as it is given or stored
    Database* database;
    std::vector<const ServerTable*> tables;
    std::vector<const Procedure*> procedures = {};
    bool new_file = false; ///< An SQLite file that set-up is to make.
    QStringList tables_made = {}, procedures_made = {};
};

QString source_text(const SetupRequest& request, const IniFile& ini, const QString& key) {
    const auto given = request.sources.find(key);
    if (given == request.sources.end())
        return ini.value("database", key, "sqlite:" + key + ".db");
    const QString prefix = "sqlite:";
    if (!given->second.startsWith(prefix))
        return given->second;
    // Typed relative to where the command runs, but read relative to the working folder.
    return prefix + QFileInfo(given->second.sliced(prefix.size())).absoluteFilePath();
}

/// What a run puts on disk, so that a failure can take it away again. What was there before is never touched.
class DiskChanges {
public:
    /// Before anything is made.
    explicit DiskChanges(const QString& root) : m_root(root) {
        // mkpath makes the missing folders above it too.
        for (QFileInfo folder(root); !folder.exists() && !folder.isRoot(); folder.setFile(folder.path()))
            m_top_made = folder.filePath();
    }

    bool folder_is_new() const { return !m_top_made.isEmpty(); }
    /// Paths of the working folder's files and folders that the run made, or was about to make.
    QStringList& made() { return m_made; }

    /// An SQLite file, before it is made.
    void add_database_file(const QString& path) {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            if (!QFileInfo::exists(path + suffix))
                m_made << path + suffix;
    }

    /// What the run has added to a folder that was there, relative to it.
    QStringList added() const {
        QStringList names;
        for (const QString& path : m_made)
            if (QFileInfo::exists(path))
                names << QDir(m_root).relativeFilePath(path);
        return names;
    }

    void undo() const noexcept {
        // The last made first, so that a folder's own files are gone before it.
        for (const QString& path : m_made | std::views::reverse) {
            const QFileInfo entry(path);
            if (entry.isDir() && !entry.isSymLink())
                QDir(path).removeRecursively(); // It was made in this run, so whatever is in it is ours.
            else
                QFile::remove(path);
        }
        if (folder_is_new())
            QDir(m_top_made).removeRecursively();
    }

private:
    QString m_root;
    QString m_top_made; ///< The highest folder that did not exist, when the working folder is new.
    QStringList m_made;
};

Error truck_not_apart() {
    return Error(Error::ServerRefused,
                 "The truck database needs a database of its own: its table Car is not the shipping database's "
                 "table car.",
                 "--truck");
}

/// The shipping table `car` and the truck table `Car` are one name to the server.
void require_apart(const Place& shipping, const Place& truck, const Source& shipping_source,
                   const Source& truck_source) {
    if (shipping_source.is_sqlite() && truck_source.is_sqlite()) {
        if (QDir::cleanPath(QFileInfo(shipping_source.sqlite_path()).absoluteFilePath()) ==
            QDir::cleanPath(QFileInfo(truck_source.sqlite_path()).absoluteFilePath()))
            throw truck_not_apart();
    } else if (shipping.database->dialect() == Database::PostgreSQL &&
               truck.database->dialect() == Database::PostgreSQL) {
        const auto identity = [](Database& database) {
            return database.scalar(Text{"place", 250},
                                   "SELECT current_database() || '/' || COALESCE(current_schema(), '') || '@' || "
                                   "COALESCE(host(inet_server_addr()), '') || ':' || "
                                   "COALESCE(CAST(inet_server_port() AS TEXT), '')");
        };
        if (identity(*shipping.database) == identity(*truck.database))
            throw truck_not_apart();
    }
    Database& database = *truck.database;
    if (database.is_connected() && database.table_names().contains("car") &&
        failure_of([&] { database.fetch(truck_car::table(), "1 = 0"); }))
        throw truck_not_apart();
}

/// On PostgreSQL the user may lack the right to create tables, as in a database that another user owns.
void require_rights(const Place& place, const QString& user) {
    Database& database = *place.database;
    if (database.dialect() != Database::PostgreSQL)
        return;
    const QStringList present = database.table_names();
    const bool complete =
        std::ranges::all_of(place.tables,
                            [&](const ServerTable* table) { return present.contains(table->name.toLower()); }) &&
        std::ranges::all_of(place.procedures, [&](const Procedure* procedure) {
            return database.scalar(Number{"count", 9},
                                   "SELECT COUNT(*) FROM pg_proc WHERE proname = ? AND pg_function_is_visible(oid)",
                                   {procedure->name}) > 0;
        });
    if (complete)
        return; // A user who may only use the tables can still set up another station.
    constexpr Text schema{"schema", 128}, allowed{"allowed", 1};
    const Rows rows =
        database.select({schema, allowed}, "SELECT COALESCE(current_schema(), ''), CASE WHEN "
                                           "has_schema_privilege(current_schema(), 'CREATE') THEN 'Y' ELSE 'N' END");
    if (rows.empty() || rows.front()[allowed] != "Y")
        throw Error(Error::ServerRefused,
                    place.title + " database " + place.text + ": the user " + user +
                        " may not create tables in its schema " +
                        (rows.empty() || rows.front()[schema].isEmpty() ? "(none)" : rows.front()[schema]) +
                        ". Make the user the database's owner, or grant it CREATE on the schema.",
                    "--" + place.key);
}

void add_truck_settings(Database& truck) {
    if (truck.fetch(data_updated::table(), "TableName = 'CarWork'").empty())
        truck.execute("INSERT INTO DataUpdated (TableName, UpdateTime) VALUES ('CarWork', '00:00:00')");
    if (truck.fetch(conf_config::table(), "SectionKey = 'CarStandby' AND ItemKey = 'StartCarNo'").empty())
        truck.execute("INSERT INTO Conf_Config (SectionKey, ItemKey) VALUES ('CarStandby', 'StartCarNo')");
}

QString kind_of(const Place& place) {
    if (place.new_file)
        return "a new SQLite file";
    switch (place.database->dialect()) {
    case Database::SQLite:
        return "SQLite";
    case Database::PostgreSQL:
        return "PostgreSQL";
    default:
        return "ODBC";
    }
}

/// "Shipping database wexa출하_다래 (PostgreSQL): tables made: wator; tables already there: yejung, songjang, ..."
QString report_of(const Place& place) {
    QStringList parts;
    const auto tell = [&](const QString& what, const QStringList& made, const QStringList& all) {
        QStringList there = all;
        for (const QString& name : made)
            there.removeAll(name);
        if (!made.isEmpty())
            parts << what + " made: " + made.join(", ");
        if (!there.isEmpty())
            parts << what + " already there: " + there.join(", ");
    };
    QStringList tables, procedures;
    for (const ServerTable* table : place.tables)
        tables << table->name;
    tell("tables", place.tables_made, tables);
    if (place.database->dialect() == Database::PostgreSQL) {
        for (const Procedure* procedure : place.procedures)
            procedures << procedure->name;
        tell("procedures", place.procedures_made, procedures);
    }
    return place.title + " database " + place.text + " (" + kind_of(place) + "): " + parts.join("; ");
}

/// After a failure: what stays on the servers, since set-up never removes a table.
QString leftovers(const std::vector<Place>& places, const DiskChanges& disk, const QString& root) {
    QStringList made;
    for (const Place& place : places)
        if (!place.new_file && !(place.tables_made.isEmpty() && place.procedures_made.isEmpty()))
            made << place.title + " database " + place.text + ": " +
                        (place.tables_made + place.procedures_made).join(", ");
    if (made.isEmpty())
        return disk.folder_is_new() ? "Nothing was made."
                                    : "Nothing was changed: the working folder " + root + " is as it was.";
    const QString folder = disk.folder_is_new() ? "The working folder " + root + " was not made."
                                                : "The working folder " + root + " is as it was.";
    return folder + "\nMade before the failure, and left on the server: " + made.join("; ") +
           ".\nRun station-setup again once the fault is mended: it makes what is missing.";
}

} // namespace

QStringList set_up_station(const SetupRequest& request) {
    const Folder folder(request.folder);
    if (QFileInfo::exists(folder.root()) && !QFileInfo(folder.root()).isDir())
        throw Error(Error::FileUnwritable, "작업 폴더 자리에 파일이 있습니다: " + folder.root(), "폴더 만들기");
    const IniFile present(folder.path("station.ini"));
    const QString user = present.value("database", "user", "factory");

    Database shipping("출하"), sales("영업"), truck("차량");
    std::vector<Place> places{{"shipping", "Shipping", source_text(request, present, "shipping"), &shipping,
                               shipping_tables(), procedures::all()},
                              {"sales", "Sales", source_text(request, present, "sales"), &sales, sales_tables()},
                              {"truck", "Truck", source_text(request, present, "truck"), &truck, truck_tables()}};
    std::vector<Source> sources;
    QStringList remarks, report;
    DiskChanges disk(folder.root());
    try {
        // Every server is reached and checked before anything is made, so that a wrong password or a server that is
        // down leaves nothing behind.
        for (Place& place : places) {
            const Source& source = sources.emplace_back(place.text, folder, user);
            const QString stored = Source::without_password(place.text);
            if (stored != place.text)
                remarks << "The password in --" + place.key + " was not stored. Set PLANT_DB_PASSWORD instead.";
            place.text = stored;
            place.new_file = source.is_sqlite() && !QFileInfo::exists(source.sqlite_path());
            if (!place.new_file) {
                place.database->connect(source);
            } else if (const QString parent = QFileInfo(source.sqlite_path()).absolutePath();
                       !QFileInfo(parent).isDir() && QDir::cleanPath(parent) != folder.root()) {
                throw Error(Error::FileMissing,
                            place.title + " database " + place.text + ": 폴더가 없습니다: " + parent, "--" + place.key);
            }
        }
        require_apart(places[0], places[2], sources[0], sources[2]);
        for (const Place& place : places)
            require_rights(place, user);

        make_working_folder(folder, request.role, request.sample, disk.made());
        const QStringList added = disk.added();
        report << "Working folder " + folder.root() + ": " +
                      (disk.folder_is_new() ? QString("made")
                       : added.isEmpty()    ? QString("already there, with nothing missing")
                                            : "already there; added: " + added.join(", "));
        for (std::size_t index = 0; index < places.size(); ++index) {
            Place& place = places[index];
            if (place.new_file) {
                disk.add_database_file(sources[index].sqlite_path());
                place.database->connect(sources[index], Database::CreateIfMissing);
            }
            create_missing(*place.database, place.tables, &place.tables_made);
            create_missing(*place.database, place.procedures, &place.procedures_made);
        }
        // The same server reached by two names passes the check above, but its `car` keeps `Car` from being made.
        if (failure_of([&] { truck.fetch(truck_car::table(), "1 = 0"); }))
            throw truck_not_apart();
        add_truck_settings(truck);
        for (const Place& place : places)
            report << report_of(place);
        if (request.sample)
            report << (add_sample_plant(shipping, sales, truck, request.today)
                           ? "The sample plant was added."
                           : "The databases hold data already, so no sample was added.");

        IniFile ini(folder.path("station.ini"));
        for (const Place& place : places)
            if (ini.value("database", place.key) != place.text)
                ini.set_value("database", place.key, place.text);
    } catch (const Error& error) {
        for (Database* database : {&shipping, &sales, &truck})
            database->disconnect();
        disk.undo();
        throw Error(error.code(), QString::fromUtf8(error.what()) + "\n" + leftovers(places, disk, folder.root()),
                    error.statement());
    }
    return report + remarks;
}

} // namespace remicon
