/*
 * Runs the station-setup program as a separate process, or calls set_up_station directly, and
 * checks what it prints, returns and leaves on disk and in the databases. Most tests start from a
 * Plant, a working station with its own databases, and set up a second station in a folder beside
 * it. Tests of failure take a snapshot of the files with contents_of and use a SpareDatabase as an
 * empty target, so that anything left behind shows up as a difference. Tests that need one
 * particular backend name it; the others run on both.
 */
#include "schema/ticket_status.h"
#include "setup/station_setup.h"
#include "support/plant.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QUuid>

namespace remicon {
namespace {

struct Outcome {
    // Stays at -1 for a run that did not exit normally, which no test here accepts as a result.
    int status = -1;
    QString output, errors;
};

// Output and errors are kept apart because refusals are looked for in the errors alone. The
// environment can be replaced so that a test can take away or change the password the program
// would inherit.
Outcome station_setup(const QStringList& arguments,
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program_path("station-setup"), arguments);
    // A failed wait is recorded without leaving the function, so the caller still gets an Outcome
    // to compare.
    EXPECT_TRUE(process.waitForFinished(120'000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

/// Every file and folder under `root`, with the bytes of each file.
std::map<QString, QByteArray> contents_of(const QString& root) {
    std::map<QString, QByteArray> contents;
    // Hidden and system entries are listed too, so a leftover temporary or dot file also makes two
    // snapshots differ.
    QDirIterator each(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (each.hasNext()) {
        const QFileInfo entry(each.next());
        // Folders get a fixed marker, so an empty folder left behind is noticed as well.
        contents[entry.filePath()] = entry.isDir() ? QByteArray("folder") : read_file(entry.filePath());
    }
    return contents;
}

/// An empty database beside the plant's own: a file that does not exist yet, or a schema of the test server.
class SpareDatabase {
public:
    // For SQLite only a path is chosen and nothing is created. For PostgreSQL the schema is
    // created at once through the plant's shipping connection, and the source string selects it by
    // search_path, so that unqualified table names land there.
    SpareDatabase(Plant& plant, Backend backend) : m_plant(plant) {
        if (backend == Backend::SQLite) {
            source = "sqlite:" + QFileInfo(plant.folder().root()).path() + "/spare.db";
            return;
        }
        // The Id128 form has hex digits only, without braces or hyphens, so the name can stand
        // unquoted in SQL.
        m_schema = "spare_" + QUuid::createUuid().toString(QUuid::Id128);
        plant.shipping.execute("CREATE SCHEMA " + m_schema);
        source = qEnvironmentVariable("PLANT_TEST_POSTGRES") + ";ConnSettings=set search_path to " + m_schema;
    }
    // Uses the plant's connection, so the Plant must outlive this object: declare it first.
    // CASCADE is needed because a test may have left tables in the schema.
    ~SpareDatabase() {
        if (!m_schema.isEmpty())
            m_plant.shipping.execute("DROP SCHEMA " + m_schema + " CASCADE");
    }
    /// Without making the file.
    QStringList tables() {
        // Reads the tables over a connection of its own, so it sees what the program really
        // committed. A SQLite file that does not exist counts as having no tables.
        const Source spare(source, Folder("."), "factory");
        if (spare.is_sqlite() && !QFileInfo::exists(spare.sqlite_path()))
            return {};
        Database database;
        database.connect(spare);
        return database.table_names().filter(QRegularExpression("^(?!pg_)")); // The catalog's are always visible.
    }

    const QString& schema() const { return m_schema; }

    QString source;

private:
    Plant& m_plant;
    QString m_schema;
};

class StationSetup : public OnBothDatabases {};
ON_BOTH_DATABASES(StationSetup);

TEST_P(StationSetup, TheSamplePlansAgreeWithTheirTickets) {
    Plant plant(GetParam(), Plant::Sample);
    constexpr Number count{"count", 9};
    EXPECT_GT(plant.shipping.scalar(count, "SELECT COUNT(DISTINCT DATE) FROM songjang"), 50);
    // Counts the plans that disagree, so 0 is the pass. JAN must equal YE - CH, and CH must equal
    // the summed LUBE of the tickets with the same date and CODE that trip_sql lets through.
    // COALESCE turns the empty sum of a plan without tickets into 0; a NULL there would make the
    // comparison unknown and hide the row.
    EXPECT_EQ(
        plant.shipping.scalar(count, QString("SELECT COUNT(*) FROM yejung y WHERE JAN <> YE - CH OR CH <> (SELECT "
                                             "COALESCE(SUM(LUBE), 0) FROM songjang s WHERE s.DATE = y.DATE AND "
                                             "s.CODE = y.CODE AND %1)")
                                         .arg(status::trip_sql)),
        0);
}

TEST_P(StationSetup, ASecondRunAddsWhatIsMissingAndOverwritesNothing) {
    Plant plant(GetParam());
    const Folder folder = plant.folder();
    // Each of these steps prepares one check: a setting and a car that must survive, a table and a
    // file that must come back, and the bytes of station.ini, which must not change.
    plant.set_setting(etc::name_tel, "우리 공장");
    plant.shipping.execute("INSERT INTO car (CNO) VALUES ('1234')");
    plant.shipping.execute("DROP TABLE wator");
    QFile::remove(folder.path("madbf/ch_ip2.dbf"));
    const QByteArray ini = read_file(folder.path("station.ini"));

    const QString output =
        output_of(program_path("station-setup"), {folder.root(), "--station", "console", "--sample"});
    EXPECT_THAT(output, Says("Working folder " + folder.root() + ": already there; added: madbf/ch_ip2.dbf\n"));
    EXPECT_THAT(output, Says("Shipping database " + plant.source("shipping") +
                             (GetParam() == Backend::SQLite ? " (SQLite)" : " (PostgreSQL)") +
                             ": tables made: wator; tables already there: yejung, songjang, car,"));
    EXPECT_THAT(output, Says("no sample"));

    // Opens the station after the second run, so the values are read the way the program itself
    // reads them and not only from the printed report.
    Running<> console(plant);
    EXPECT_EQ(console->settings.nname_tel, "우리 공장");
    EXPECT_EQ(console->im_car.size(), 1);
    EXPECT_EQ(console->ch_ip2.size(), 12);
    EXPECT_EQ(read_file(folder.path("station.ini")), ini);
}

TEST_P(StationSetup, AFailedSetUpLeavesNothingBehind) {
    Plant plant(GetParam());
    // The parent folder "new" does not exist either, so a run that removes only its own folder and
    // leaves the parent would still be caught.
    const QString scratch = QFileInfo(plant.folder().root()).path(), fresh = scratch + "/new/console";
    const QString unreachable = "Driver=PostgreSQL Unicode;Server=127.0.0.1;Port=1;Database=plant";
    const std::map<QString, QByteArray> before = contents_of(scratch);
    // Created after the snapshot, which stays valid because the SQLite spare makes no file and the
    // PostgreSQL one lives on the server.
    SpareDatabase spare(plant, GetParam());

    // Each case fails for a different reason, and all must end the same way. In the ANSI case the
    // server is down as well, yet the message expected is the one about the driver.
    const struct {
        const char* name;
        QStringList arguments;
        QString says;
    } cases[] = {
        {"a server that is down", {fresh, "--shipping", unreachable}, "Nothing was made."},
        {"a server that is down, beside a plant",
         {plant.folder().root(), "--truck", unreachable},
         "Nothing was changed: the working folder " + plant.folder().root() + " is as it was."},
        {"PostgreSQL's ANSI driver, which cannot carry Korean",
         {fresh, "--sales", QString(unreachable).replace("Unicode", "ANSI")},
         "\"PostgreSQL Unicode\"로 바꾸십시오."},
        {"one database for shipping and trucks",
         {fresh, "--shipping", spare.source, "--truck", spare.source},
         "Nothing was made."},
        {"the default files in a folder whose parent is missing",
         {fresh, "--truck", "sqlite:" + scratch + "/nowhere/truck.db"},
         "폴더가 없습니다"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const Outcome outcome = station_setup(each.arguments + QStringList{"--station", "console", "--sample"});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.errors, Says(each.says));
        // Also covers the SQLite spare, whose file would lie in this folder.
        EXPECT_EQ(contents_of(scratch), before);
        EXPECT_THAT(spare.tables(), testing::IsEmpty());
    }
}

TEST_P(StationSetup, AFailureHalfwayThroughTheTablesSaysWhatStays) {
    Plant plant(GetParam());
    const QString fresh = QFileInfo(plant.folder().root()).path() + "/new/console";
    SpareDatabase spare(plant, GetParam());
    {
        Database shipping;
        // The SQLite spare has no file yet, so this connection has to create it. It is confined to
        // a block so that the object is gone before the program starts.
        shipping.connect(Source(spare.source, Folder("."), "factory"), Database::CreateIfMissing);
        shipping.execute("CREATE TABLE songjang_key (x INTEGER)"); // takes the name of the tickets' key
    }

    const Outcome outcome = station_setup({fresh, "--station", "console", "--shipping", spare.source});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, Says("songjang_key"));
    // The tables are made in order: yejung succeeds, songjang fails on the taken name, and car is
    // never reached. The report must name what stays, with the password removed from the source.
    EXPECT_THAT(outcome.errors,
                Says("was not made.\nMade before the failure, and left on the server: Shipping database " +
                     Source::without_password(spare.source) + ": yejung.\nRun station-setup again"));
    // The working folder is undone together with its parent, although the table already made in
    // the database stays.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(fresh).path()));
    const QStringList tables = spare.tables();
    EXPECT_THAT(tables, testing::Contains("yejung"));
    EXPECT_THAT(tables, testing::Not(testing::Contains("songjang")));
    EXPECT_THAT(tables, testing::Not(testing::Contains("car")));
}

TEST_P(StationSetup, SaysWhatItMakesAndWhatItFinds) {
    Plant plant(GetParam());
    const QString office = QFileInfo(plant.folder().root()).path() + "/office";
    const QString output =
        output_of(program_path("station-setup"), {office, "--station", "status", "--shipping", plant.source("shipping"),
                                                  "--sales", plant.source("sales"), "--truck", plant.source("truck")});
    // The matchers take the lines in order and allow no others. The empty string at the end is
    // what split leaves after the final newline.
    EXPECT_THAT(output.split(u'\n'),
                testing::ElementsAre("Working folder " + office + ": made",
                                     Says("Shipping database " + plant.source("shipping") + " ("),
                                     Says("Sales database " + plant.source("sales") + " ("),
                                     Says("Truck database " + plant.source("truck") +
                                          (GetParam() == Backend::SQLite ? " (SQLite)" : " (PostgreSQL)") +
                                          ": tables already there: CarWork, Car, Conf_Config, DataUpdated, CarTagLog"),
                                     ""));
    EXPECT_TRUE(QFileInfo::exists(office + "/config.zep"));
}

TEST(StationSetupFiles, TheShareLoginIsItsOwnersAlone) {
    Plant plant(Backend::SQLite);
    const Folder office(QFileInfo(plant.folder().root()).path() + "/office");
    const QStringList secrets{"config.zep", "tdbf/DRIVE.dbf"};
    // True as soon as one of the group or other bits for reading or writing is set; execute bits
    // are ignored.
    const auto others_may_read = [&](const QString& name) {
        return bool(QFile::permissions(office.path(name)) &
                    (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther));
    };
    const auto set_up = [&] {
        output_of(program_path("station-setup"),
                  {office.root(), "--station", "status", "--shipping", plant.source("shipping"), "--sales",
                   plant.source("sales"), "--truck", plant.source("truck")});
    };
    set_up();
    for (const QString& name : secrets)
        EXPECT_FALSE(others_may_read(name)) << name.toStdString();
    // Also shows that the permission test can answer true here, which gives the EXPECT_FALSE lines
    // their meaning.
    EXPECT_TRUE(others_may_read("station.ini")) << "it holds no password yet";

    // As an older set-up left them; the zip password is added by hand, then by the tool.
    for (const QString& name : secrets)
        QFile::setPermissions(office.path(name), QFile::permissions(office.path(name)) | QFile::ReadOther);
    append_to_file(office.path("station.ini"), "\n[zip]\npassword=암호\n");
    set_up();
    for (const QString& name : secrets + QStringList{"station.ini"})
        EXPECT_FALSE(others_may_read(name)) << name.toStdString();

    QFile::remove(office.path("station.ini"));
    // Here the file does not exist beforehand, so set_value itself must create it closed to
    // others, with no set-up run to tighten it afterwards.
    IniFile(office.path("station.ini")).set_value("zip", "password", "암호");
    EXPECT_FALSE(others_may_read("station.ini"));
}

TEST(SetupOnPostgreSQL, WithoutAPasswordOrTheRightToCreateTablesNothingIsMade) {
    Plant plant(Backend::PostgreSQL);
    const QString scratch = QFileInfo(plant.folder().root()).path(), fresh = scratch + "/new/console";
    SpareDatabase spare(plant, Backend::PostgreSQL);
    const QStringList arguments{fresh, "--station", "console", "--shipping", spare.source};

    QProcessEnvironment without_password = QProcessEnvironment::systemEnvironment();
    without_password.remove("PLANT_DB_PASSWORD");
    without_password.remove("DBUS_SESSION_BUS_ADDRESS"); // nor a credential store
    Outcome outcome = station_setup(arguments, without_password);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, Says("no password supplied"));
    EXPECT_THAT(outcome.errors, Says("Nothing was made."));
    EXPECT_FALSE(QFileInfo::exists(scratch + "/new"));

    // A user who may read the schema but not create tables in it, as in a database that another user owns.
    const QString clerk = "clerk_" + QUuid::createUuid().toString(QUuid::Id128);
    // The role gets the same password as the test user, so the inherited PLANT_DB_PASSWORD lets
    // the program log in as the clerk. Roles belong to the whole server and not to a schema, hence
    // the unique name and the explicit removal at the end.
    plant.shipping.execute("CREATE ROLE " + clerk + " LOGIN PASSWORD '" + qEnvironmentVariable("PLANT_DB_PASSWORD") +
                           "'");
    plant.shipping.execute("GRANT USAGE ON SCHEMA " + spare.schema() + " TO " + clerk);
    QDir().mkpath(fresh);
    // Names the role the program is to connect as. Since the file exists beforehand, the refusal
    // has to say that nothing was changed, where the earlier one said that nothing was made.
    write_file(fresh + "/station.ini", ("[database]\nuser=" + clerk + "\n").toUtf8());
    const std::map<QString, QByteArray> before = contents_of(fresh);
    outcome = station_setup(arguments);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, Says("the user " + clerk + " may not create tables in its schema " + spare.schema()));
    EXPECT_THAT(outcome.errors, Says("Nothing was changed"));
    EXPECT_EQ(contents_of(fresh), before);
    EXPECT_THAT(spare.tables(), testing::IsEmpty());

    // Once the tables are there, such a user may set up a station on them.
    output_of(program_path("station-setup"), {scratch + "/other", "--station", "console", "--shipping", spare.source});
    EXPECT_EQ(station_setup(arguments).status, 0);

    // PostgreSQL refuses to drop a role that still holds privileges, so the grant has to go first.
    plant.shipping.execute("REVOKE USAGE ON SCHEMA " + spare.schema() + " FROM " + clerk);
    plant.shipping.execute("DROP ROLE " + clerk);
}

TEST_P(StationSetup, AnOrderNumberCanBeStoredOnlyOnce) {
    Plant plant(GetParam());
    // Each text is the table with its first column, the open bracket included; the insert is
    // completed around it. The second insert differs only in D11_CODE, so the refusal can only
    // come from the repeated order number.
    for (const QString table : {"K17A (D17_ORDER", "K18A (D18_ORDER"}) {
        const QString insert = "INSERT INTO " + table + ", D11_CODE) VALUES ('1260305001', ?)";
        plant.sales.execute(insert, {QString("100001")});
        EXPECT_EQ(error_of([&] { plant.sales.execute(insert, {QString("100002")}); }), Error::DuplicateKey);
    }
}

TEST_P(StationSetup, RefusesOneDatabaseForShippingAndTrucks) {
    Plant plant(GetParam());
    EXPECT_EQ(error_of([&] {
                  set_up_station({plant.folder().root(), Role::Console, {{"truck", plant.source("shipping")}}});
              }),
              Error::ServerRefused);
}

TEST(SetupSources, APasswordInAConnectionStringIsNotStored) {
    Plant plant(Backend::PostgreSQL);
    const QString secret = qEnvironmentVariable("PLANT_DB_PASSWORD");
    // The braces are ODBC quoting, which lets a password contain a semicolon. What is stored must
    // equal the source exactly, with the whole Pwd entry gone.
    set_up_station(
        {plant.folder().root(), Role::Console, {{"sales", "Pwd={" + secret + "};" + plant.source("sales")}}});
    EXPECT_EQ(IniFile(plant.folder().path("station.ini")).value("database", "sales"), plant.source("sales"));
}

TEST(SetupSources, ARefusalPrintsTheSameWhateverWordsThePasswordShares) {
    const QTemporaryDir scratch;
    const QStringList arguments{scratch.filePath("console"), "--station", "console", "--shipping", "no_such_source"};
    const auto refusal = [&](const QString& password) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PLANT_DB_PASSWORD", password);
        const Outcome outcome = station_setup(arguments, environment);
        EXPECT_EQ(outcome.status, 1);
        return outcome.errors;
    };
    // The baseline uses a password unlike any word of the message. If the program blanked out the
    // password wherever it occurs, the password "Manager" would change "[Driver Manager]" and so
    // give itself away.
    const QString refused = refusal("없는말#0");
    ASSERT_THAT(refused, Says("[unixODBC][Driver Manager]Data source name not found"));
    for (const QString password : {"x", "Manager", "name"}) {
        // Makes sure the word does occur in the message; otherwise the comparison after it would
        // prove nothing.
        EXPECT_THAT(refused, Says(password));
        EXPECT_EQ(refusal(password), refused) << "the password " << password.toStdString();
    }
}

} // namespace
} // namespace remicon
