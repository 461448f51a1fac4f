/*
 * Drives the windows in which a customer, a site or a mix is picked, on a running station and with
 * simulated keys. Each window is announced to dialogs before the step that opens it, since its
 * handler does its work while that step is still under way. The checks then read the row a look-up
 * returned, or the current row it left in the station's tables. The last two tests turn to date
 * boxes and to the reports of grid headers and drop-down lists.
 */
#include "code_desk.h"
#include "frame/ui/date_fields.h"
#include "frame/ui/grid_relays.h"
#include "frame/ui/look_ups.h"
#include "platform/system/files.h"

#include <QTest>

namespace remicon {
namespace {

class LookUps : public testing::Test, public CodeDesk {
protected:
    /// Expects a pick window with these first cells, and closes it as it opened.
    void expect_list(const QString& name, const L& cells) {
        // Captured by copy, because the handler runs after this function has returned.
        dialogs.form(name, [=](QWidget& list) {
            EXPECT_EQ(shown_rows(find<Grid>(&list, "grid1"), {0}), cells);
            if (!cells.isEmpty())
                save_picture(&list, name);
            list.close();
        });
    }
};

TEST_F(LookUps, TheSearchBoxFindsAFragmentAnywhereInTheName) {
    manage(CodeTable::Customers, [&] {
        expect_list("serch", {"100003", "200003"});
        type(" 누리 \n");
        EXPECT_EQ((L{current(), focused()}), (L{"100003", "grid1"}));
        expect_list("serch", {});
        // A wildcard would list every customer here; the empty list shows that a percent sign is
        // searched for as itself.
        type_into(form, "거래처명1", "%\n");
        EXPECT_EQ(current(), "100001");
    });
}

TEST_F(LookUps, AListShowsUnlessEnterHasFoundTheCode) {
    Station& at = station.station();
    QWidget* opener = station.form();
    EXPECT_EQ(look_ger(at, opener, {.code = "100004", .by_enter = true}).value()[vrel110::D11_CNAME], "다온건축");
    expect_list("Ger_Search", {"200002", "200001", "200003"});
    // 100004 exists, but not among the codes that begin with 2, so Enter does not settle it and
    // the list opens.
    look_ger(at, opener, {.class_digit = "2", .code = "100004", .by_enter = true});
    EXPECT_EQ(at.im_ger.current().value()[vrel110::D11_CODE], "200002");

    expect_list("Hyun_Search", {"100002", "100002"});
    look_hyun(at, opener, {.customer = "100002", .fragment = "가람"});
    EXPECT_EQ(at.im_hyun.current().value()[vrel165::D16_CODE], "0002");
    // The table stood on 200002 after the customer list, so the site look-up has moved it to the
    // site's customer.
    EXPECT_EQ(at.im_ger.current().value()[vrel110::D11_CODE], "100002");

    expect_list("Baehap_Search", {"2001", "1001"});
    look_bhap(at, opener, {.code = "1001", .fragment = "-024-", .by_enter = true});
    EXPECT_EQ(at.im_baehap.current().value()[vrel140::D14_CODE], "1001");
}

TEST_F(LookUps, EachListOpensOnARowThatEnterTakes) {
    using namespace vrel110;
    Station& at = station.station();
    QWidget* opener = station.form();
    // Return is pressed without moving first, so the code that comes back is that of the row the
    // list opened on.
    const auto enter = [&](const QString& name) { dialogs.form(name, [](QWidget&) { press(Qt::Key_Return); }); };
    const auto code_of = [](const std::optional<Row>& row, const Text& code) { return row ? (*row)[code] : "none"; };
    // Customers by name: "(" comes before the syllables, and 미 before 한.
    enter("Ger_Search");
    EXPECT_EQ(code_of(look_ger(at, opener, {}), D11_CODE), "100005");
    enter("Ger_Search");
    EXPECT_EQ(code_of(look_ger(at, opener, {.replaces = "100002"}), D11_CODE), "100002");
    for (const char* unlisted : {"199999", ""}) {
        enter("Ger_Search");
        EXPECT_EQ(code_of(look_ger(at, opener, {.replaces = unlisted}), D11_CODE), "100005") << unlisted;
    }
    enter("Hyun_Search"); // "가람 물류센터" before "가람천".
    EXPECT_EQ(code_of(look_hyun(at, opener, {}), vrel165::D16_CODE), "0002");
    enter("Baehap_Search"); // The mortars' names begin with blanks.
    EXPECT_EQ(code_of(look_bhap(at, opener, {}), vrel140::D14_CODE), "9001");
    enter("serch"); // 새솔교 before 새솔시.
    EXPECT_EQ(serch("새솔", D11_CODE, D11_CNAME, at.im_ger, opener), "200002");
}

TEST_F(LookUps, TheStartDateOffersTheDaysWithTicketFilesAndACalendar) {
    // The shared drive is a folder of its own, whose names are spelt otherwise than the stored path.
    const QTemporaryDir drive;
    plant.set_ini("drives", station->config.sha_d.left(1), drive.path());
    const QString folder = drive.filePath("wzarvo/Zarvo/sodbf");
    QDir().mkpath(folder);
    // SO260302 becomes 2026/03/02, in either case of letters. SONG_PRT also begins with SO but
    // holds no date, and is left out.
    for (const char* name : {"SO260302.dbf", "so251231.DBF", "SONG_PRT.dbf"})
        write_file(folder + u'/' + name, {});
    Form host(station.form(), "host", "기간");
    auto* end = new 끝일자(station.station());
    auto* start = new 시작일자(station.station(), end);
    Across{start, end}.fill(&host);
    host.start_in(start->box);
    // The steps are handed over first, as run below returns once accept has closed the form.
    dialogs.form("host", [&](QWidget&) {
        type("\t");
        EXPECT_EQ(end->box->date(), QDate(2026, 3, 1));
        focus(start->box);
        expect_list("FNAME", {"2025/12/31", "2026/03/02"});
        press(Qt::Key_F1);
        EXPECT_EQ((L{start->box->string(), end->box->string(), focused()}), (L{"2026.03.02", "2026.03.02", "끝일자"}));

        click(find(end, "Command1"));
        save_picture(&host, "date_fields");
        focus(find(end, "d1"));
        press(Qt::Key_Right);
        // One step right and Return give 6 March although the box held 2 March, so the calendar
        // did not open on the box's own date.
        press(Qt::Key_Return);
        EXPECT_EQ(end->box->date(), QDate(2026, 3, 6));
        EXPECT_FALSE(find(end, "d1")->isVisible());
        host.accept();
    });
    host.run();
}

TEST_F(LookUps, HeadersAndListsReportToTheirForm) {
    L calls;
    manage(CodeTable::Aggregates, [&] {
        // The header watches column index 1 alone, so the click on 0 adds nothing. Reports count
        // columns from 1: index 1 comes as Column2, index 2 as Column3.
        new MyHeader(grid, 1, [&](const QString& column, const QString& name) { calls << column + name; });
        click_header(grid, 0);
        click_header(grid, 1);
        Mycombobox list(grid, 2, {"가", "나"}, [&](int value, const QString& column, const QString&) {
            calls << column + u':' + QString::number(value);
        });
        QTest::keyClick(&list, Qt::Key_Down);
        QTest::keyClick(&list, Qt::Key_Up);
    });
    EXPECT_EQ(calls, (L{"Column2grid1", "Column3:0", "Column3:-1"}));
}

} // namespace
} // namespace remicon
