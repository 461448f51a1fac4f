#include "setup/station_setup.h"

#include "platform/sql/definitions.h"
#include "platform/system/files.h"
#include "platform/system/ini_file.h"
#include "schema/sales.h"
#include "schema/truck.h"
#include "setup/sample_plant.h"
#include "setup/working_folder.h"

#include <QDir>

namespace remicon {
namespace {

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

void require_apart(Database& truck) {
    if (failure_of([&] { truck.fetch(truck_car::table(), "1 = 0"); }))
        throw Error(Error::ServerRefused,
                    "The truck database needs a database of its own: its table Car is not the "
                    "shipping database's table car.",
                    "--truck");
}

void add_truck_settings(Database& truck) {
    if (truck.fetch(data_updated::table(), "TableName = 'CarWork'").empty())
        truck.execute("INSERT INTO DataUpdated (TableName, UpdateTime) VALUES ('CarWork', '00:00:00')");
    if (truck.fetch(conf_config::table(), "SectionKey = 'CarStandby' AND ItemKey = 'StartCarNo'").empty())
        truck.execute("INSERT INTO Conf_Config (SectionKey, ItemKey) VALUES ('CarStandby', 'StartCarNo')");
}

} // namespace

QStringList set_up_station(const SetupRequest& request) {
    QStringList remarks;
    const Folder folder(request.folder);
    make_working_folder(folder, request.role, request.sample);

    IniFile ini(folder.path("station.ini"));
    const auto connect = [&](Database& database, const QString& key) {
        const QString text = source_text(request, ini, key), stored = Source::without_password(text);
        database.connect(Source(text, folder, ini.value("database", "user", "factory")), Database::CreateIfMissing);
        if (stored != text)
            remarks << "The password in --" + key + " was not stored. Set PLANT_DB_PASSWORD instead.";
        if (ini.value("database", key) != stored)
            ini.set_value("database", key, stored);
    };

    Database shipping("출하"), sales("영업"), truck("차량");
    connect(shipping, "shipping");
    create_missing(shipping, shipping_tables());
    create_missing(shipping, procedures::all());
    connect(sales, "sales");
    create_missing(sales, sales_tables());
    connect(truck, "truck");
    create_missing(truck, truck_tables());
    require_apart(truck);
    add_truck_settings(truck);

    if (request.sample && !add_sample_plant(shipping, sales, truck, request.today))
        remarks << "The databases hold data already, so no sample was added.";
    return remarks;
}

} // namespace remicon
