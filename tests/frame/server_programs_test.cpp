/*
 * Calls the server's insert and update procedures through their C++ wrappers, on both kinds of
 * database. Rows filled with test values are inserted and read back to see which columns differ,
 * and a short chain of plan and ticket calls shows that they use the station's working date.
 */
#include "frame/server_programs.h"
#include "schema/sales.h"
#include "support/desk.h"
#include "support/plant.h"

namespace remicon {
namespace {

class ServerPrograms : public OnBothDatabases {
protected:
    Dialogs dialogs;
    // The members depend on this order: the console runs on the plant, and the station reference
    // comes from the console.
    Plant plant{GetParam()};
    Running<> console{plant};
    Station& station = console.station();
};
ON_BOTH_DATABASES(ServerPrograms);

// Fills the columns by type. The text holds a quote and a Korean letter, so that faulty quoting or
// encoding shows, and the date differs from the working date, so that a replaced date is noticed.
Row filled(const ServerTable& table) {
    Row row(table.structure);
    for (const Field& field : table.structure.fields())
        row.set_value(field, field.type() == Type::Text   ? Value(QString("'가"))
                             : field.type() == Type::Date ? Value(QDate(2025, 12, 31))
                                                          : Value(Decimal(7)));
    return row;
}

TEST_P(ServerPrograms, EachInsertSendsItsColumnsAndReportsARefusal) {
    const struct {
        std::function<void(Station&, const Row&)> insert;
        const ServerTable& table;
        Database& database;
        QString not_stored;
        // Entries that leave this out get an empty string, which means that no result box is
        // expected.
        QString box;
    } cases[] = {{송장입력, songjang::table(), plant.shipping, "DATE, REMK", "1"},
                 {예정입력, yejung::table(), plant.shipping, "", "확인"},
                 {차량입력, car::table(), plant.shipping, "BELONG"},
                 {배합입력, vrel140::table(), plant.sales},
                 {거래처, vrel110::table(), plant.sales},
                 {현장입력, vrel165::table(), plant.sales, "D11_CODE"}};
    for (const auto& each : cases) {
        const Row record = filled(each.table);
        if (!each.box.isEmpty())
            dialogs.ok(each.box);
        each.insert(station, record);
        // Lists the columns that came back different from what was sent; for 송장입력 these are DATE
        // and REMK.
        EXPECT_EQ(column_list(record.differences(each.database.fetch(each.table).at(0))), each.not_stored);
    }
    // The same ticket is already stored from the first case, so its key clashes.
    EXPECT_EQ(error_of([&] { 송장입력(station, filled(songjang::table())); }), Error::DuplicateKey)
        << "and no result box";
}

TEST_P(ServerPrograms, TheProceduresWorkOnTheWorkingDate) {
    i_yejung(station, 3);
    // Sets 30 planned and 12.5 shipped, from which u_yejung must work out a remainder of 17.50.
    plant.shipping.execute("UPDATE yejung SET YE = 30, CH = 12.5");
    u_yejung(station, 3);
    i_songjang(station, 3, 40);
    // Turns the ticket 40 just inserted into 41 and gives it its truck, so a single row is left.
    u_songjang(station, 3, 41, "1234");
    EXPECT_EQ(lines_of(plant.shipping.fetch(yejung::table()), {yejung::DATE, yejung::CODE, yejung::JAN}),
              QStringList{"2026.03.05|3|17.50"});
    EXPECT_EQ(lines_of(plant.shipping.fetch(songjang::table()), {songjang::CONO, songjang::CNO}),
              QStringList{"41|1234"});
    EXPECT_EQ(error_of([&] { i_yejung(station, 3); }), Error::DuplicateKey);
}

} // namespace
} // namespace remicon
