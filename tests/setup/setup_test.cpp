#include "schema/ticket_status.h"
#include "setup/station_setup.h"
#include "support/plant.h"

namespace remicon {
namespace {

class StationSetup : public OnBothDatabases {};
ON_BOTH_DATABASES(StationSetup);

TEST_P(StationSetup, TheSamplePlansAgreeWithTheirTickets) {
    Plant plant(GetParam(), Plant::Sample);
    constexpr Number count{"count", 9};
    EXPECT_GT(plant.shipping.scalar(count, "SELECT COUNT(DISTINCT DATE) FROM songjang"), 50);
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
    plant.set_setting(etc::name_tel, "우리 공장");
    plant.shipping.execute("INSERT INTO car (CNO) VALUES ('1234')");
    plant.shipping.execute("DROP TABLE wator");
    QFile::remove(folder.path("madbf/ch_ip2.dbf"));
    const QByteArray ini = read_file(folder.path("station.ini"));

    EXPECT_THAT(output_of(program_path("station-setup"), {folder.root(), "--station", "console", "--sample"}),
                Says("no sample"));

    Running<> console(plant);
    EXPECT_EQ(console->settings.nname_tel, "우리 공장");
    EXPECT_EQ(console->im_car.size(), 1);
    EXPECT_EQ(console->ch_ip2.size(), 12);
    EXPECT_EQ(read_file(folder.path("station.ini")), ini);
}

TEST_P(StationSetup, AnOrderNumberCanBeStoredOnlyOnce) {
    Plant plant(GetParam());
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
    set_up_station(
        {plant.folder().root(), Role::Console, {{"sales", "Pwd={" + secret + "};" + plant.source("sales")}}});
    EXPECT_EQ(IniFile(plant.folder().path("station.ini")).value("database", "sales"), plant.source("sales"));
}

} // namespace
} // namespace remicon
