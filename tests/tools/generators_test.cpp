/*
 * Runs the generators that turn a table record into SQL or program text, first by direct calls,
 * then through the maint program and finally against both databases. The texts they write are
 * compared to the character, including the bare carriage returns that end their lines. Direct
 * calls run on the plant's clock, which makes dates and times predictable, while maint runs as a
 * separate process on the real one. The last test sends the generated inserts to the server and
 * reads the rows back.
 */
#include "platform/sql/definitions.h"
#include "platform/text/codepage.h"
#include "tool_desk.h"
#include "tools/generators.h"

#include <QProcess>

namespace remicon {
namespace {

using namespace stock;
using Generators = ToolDesk;

TEST_F(Generators, EachTargetHasItsOwnRow) {
    using namespace make_sql;
    const LocalTable table(path("stock.dbf"));
    // car_work comes first because it begins with car: a lookup by prefix would overwrite its row
    // with the next call.
    make_sql_for_shipping(station(), table, "car_work");
    make_sql_for_shipping(station(), table, "car");
    // 09:30:00 and 61 seconds make 09:31:01, which shows that the second row was rewritten and the
    // first was not.
    plant.clock.time = plant.clock.time.addSecs(61);
    // CAR finds the row of car whatever the case and replaces its name, time and statement. The
    // view name stock stays from the earlier call.
    make_sql1(station(), table, "CAR", "nhnd1");
    // A target that is not a plain name is refused, and no third row appears below.
    EXPECT_EQ(error_of([&] { make_sql_for_shipping(station(), table, "car; drop table car"); }), Error::BadValue);

    const LocalTable stored(running->path_of(file()));
    EXPECT_EQ(lines_of(stored, {file_name, view_name, make_sql::time, make_sql::date}),
              (L{"car_work|stock|09:30:00|2026.03.05", "CAR|stock|09:31:01|2026.03.05"}));
    EXPECT_EQ(stored.at(1)[SQL문], "insert into \"car\" (\"item\",\"qty\",\"day\",\r\"note\") values(:ITEM,:QTY,:DAY,\r"
                                   ":NOTE)\r\rexecute on nhnd1\rcommit on nhnd1\r");
}

TEST_F(Generators, EmptyFieldsGetTheirDefaults) {
    LocalTable table(path("stock.dbf"));
    // The blank row becomes record 5, so every field that has a default gets one.
    table.append(table.blank_row());
    inp_chogi(station(), table, 5, "stock");
    EXPECT_EQ(read_file(path("stock_T1.PRG")), "ITEM = ' '\rQTY = 0\rDAY = 2026.03.05\r\r\r\r");
    EXPECT_EQ(line_of(record_at(table, 5), fields()), "|0.00|2026.03.05|");
    // Record 1 has nothing empty, so the program file keeps only its closing line ends.
    inp_chogi(station(), table, 1, "stock");
    EXPECT_EQ(read_file(path("stock_T1.PRG")), "\r\r\r");
    EXPECT_EQ(error_of([&] { inp_chogi(station(), table, 6, "stock"); }), Error::RowGone);

    // The name names a program file of the working folder, and leads nowhere else; the record keeps its blanks.
    table.append(table.blank_row());
    const QString blanks = line_of(record_at(table, 6), fields());
    for (const QString& name : {QString("../../x"), path("temp/y"), QString("temp/z"), QString("")})
        EXPECT_EQ(error_of([&] { inp_chogi(station(), table, 6, name); }), Error::BadValue) << name.toStdString();
    // The name has to be checked before the defaults are stored, or the record would be filled
    // although no program was written.
    EXPECT_EQ(line_of(record_at(table, 6), fields()), blanks);
    EXPECT_FALSE(QFileInfo::exists(path("../../x_T1.PRG")) || running->folder.exists("temp/y_T1.PRG") ||
                 running->folder.exists("temp/z_T1.PRG"));
}

TEST_F(Generators, MaintRunsThemAndReportsFailure) {
    const QString help = output_of(program_path("maint"), {"--help"});
    for (const char* tool :
         {"DBF_확인", "edit0", "Program Edit.", "make_sql1", "inp_chogi", "report2", "양식복사_2호기", "bp_test"})
        EXPECT_THAT(help, Says(tool));

    QString complaint;
    // Runs maint inside the test's folder and returns its exit code: 0 for success, 1 when the
    // tool fails, 2 when an argument is missing. What it wrote to the error stream is left in
    // complaint for the next check.
    const auto maint = [&](const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(running->folder.root());
        process.start(program_path("maint"), arguments);
        EXPECT_TRUE(process.waitForFinished(120'000));
        complaint = process.readAllStandardError();
        return process.exitCode();
    };
    EXPECT_EQ(maint({"make_sql", "STOCK", "stock"}), 0);
    EXPECT_EQ(maint({"make_sql1", "stock", "car", "nhnd1"}), 0);
    // Here make_sql1 creates the row for car itself, so its view name is empty.
    EXPECT_EQ(lines_of(LocalTable(running->path_of(make_sql::file())), {make_sql::file_name, make_sql::view_name}),
              (L{"stock|stock", "car|"}));
    EXPECT_EQ(maint({"make_sql", "stock"}), 2);
    EXPECT_EQ(maint({"make2_sql", "stock.dbf", "nowhere", "2"}), 1);
    EXPECT_THAT(complaint, Says("nowhere"));
    EXPECT_EQ(maint({"report2", "stock"}), 1);
    EXPECT_EQ(maint({"inp_chogi", "stock", "2", "two"}), 0);
    // The program runs on the real clock.
    EXPECT_THAT(read_file(path("two_T1.PRG")).toStdString(), testing::MatchesRegex("DAY = [0-9.]{10}\r\r\r\r"));
    // The record must be given as a number, and the complaint repeats the word that was not one.
    EXPECT_EQ(maint({"inp_chogi", "stock", "second"}), 1);
    EXPECT_THAT(complaint, Says("second"));
}

using GeneratedInserts = OnBothDatabases;
ON_BOTH_DATABASES(GeneratedInserts);

TEST_P(GeneratedInserts, ReachTheServerOrAreReported) {
    using namespace songjang;
    Plant plant(GetParam());
    Running<> running(plant);
    const QDate day(2026, 3, 4);
    // The quote in the name would end a string pasted into the statement, so it shows that values
    // travel separately from the text. 법인코드 is left unset and must still appear in the column
    // list.
    const Row ticket = Row({DATE, CONO, SAHO, LUBE, 법인코드}).set(DATE, day).set(CONO, 7).set(SAHO, "O'Hara 건설");
    make2_sql(running.station(), Row(ticket).set(LUBE, 6.25_m3), "SONGJANG");
    EXPECT_EQ(lines_of(plant.shipping.fetch(table(), "DATE = ?", {day}), {CONO, SAHO, LUBE}), L{"7|O'Hara 건설|6.25"});
    EXPECT_THAT(from_codepage(read_file(running->folder.path("REPORT2.PRG"))), Says(":LUBE,\r:법인코드)"));
    // The same date and number a second time. The server's refusal must reach the caller as a
    // duplicate key.
    EXPECT_EQ(error_of([&] { make2_sql(running.station(), ticket, "songjang"); }), Error::DuplicateKey);

    constexpr Date YDATE{"YDATE"};
    ASSERT_EQ(older_ticket_columns().size(), 55);
    const Row old = Row(older_ticket_columns()).set(YDATE, day).set(CONO, 8).set(TIME, "0930");
    // The current songjang table does not have the older columns, so the insert fails until the
    // table is replaced.
    EXPECT_EQ(error_of([&] { report2(running.station(), old); }), Error::ServerRefused);
    const ServerTable older{"songjang", older_ticket_columns(), {YDATE, CONO}};
    // The older table has the same name, and create_missing would leave an existing one as it is.
    plant.shipping.execute("DROP TABLE songjang");
    create_missing(plant.shipping, {&older});
    report2(running.station(), old);
    EXPECT_EQ(lines_of(plant.shipping.fetch(older), {YDATE, CONO, TIME}), L{"2026.03.04|8|0930"});
}

} // namespace
} // namespace remicon
