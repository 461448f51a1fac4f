/*
 * Opens the ticket viewer from the menu of a running station and works it by keyboard and mouse,
 * once for each database. Leaving an end box loads the range into a local copy, from which the
 * grid and the sums are filled. Edits stay in that copy and are dropped by the next load. While
 * the viewer is open, the station's own refresh waits, and it catches up on closing.
 */
#include "office_desk.h"

namespace remicon {
namespace {

class Viewer : public OnBothDatabases, public OfficeDesk {
protected:
    Viewer() : OfficeDesk(GetParam()) {
        start();
        open();
    }
    // Called again after a viewer was closed, because the pointer to its grid is valid only as
    // long as that viewer.
    void open() {
        choose(" 자료보기");
        viewer = find(&office->window(), "o_zepo");
        tickets = find<Grid>(viewer, "Grid1");
    }
    QString sums() const { return boxes(viewer, {"Text2", "Text3", "Text4", "Text5"}).join(u'|'); }

    // QPointer turns null when the widget is destroyed; the plain grid pointer below does not.
    QPointer<QWidget> viewer;
    Grid* tickets = nullptr;
};
ON_BOTH_DATABASES(Viewer);

TEST_P(Viewer, LoadsARangeWhenAnEndBoxIsLeft) {
    // The second sum is taken from the first and also given as a percentage: 60.00 - 12.50 =
    // 47.50, and 12.50 / 60.00 = 20.8 %.
    EXPECT_EQ(sums(), "60.00|12.50|47.50| 20.8");
    EXPECT_EQ(shown_rows(tickets, {0, 20}), (L{"1|", "2|수정", "3|삭제", "4|탕수", "5|"}));
    EXPECT_EQ(shown_rows(find<Grid>(viewer, "Grid3"), {14}), (L{"555-1", "555-2", ""}));
    type_into(viewer, "Text26", "4\n");
    // Typing into one end box carries the value over to the other, so a single day loads until
    // that one is changed as well.
    EXPECT_EQ(shown(viewer, "Text6"), "4");
    EXPECT_EQ(shown_rows(tickets).size(), 5);
    type_into(viewer, "Text6", "5\n");
    EXPECT_EQ(sums(), "68.00|21.50|46.50| 31.6");
    EXPECT_EQ(LocalTable(station().path_of(copies::tm_song())).size(), 6);

    click_header(tickets, 6);
    EXPECT_EQ(shown_rows(tickets, {6}), (L{"0810", "0830", "0840", "0850", "0900", "1000"}));
    click_header(tickets, 0); // Keeps the ticket of 08:10 current.
    EXPECT_EQ(shown_rows(tickets, {0}), (L{"1", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(tickets->currentIndex().row(), 2);
    // This column does not sort: the order stays as it was, but the first row becomes current.
    click_header(tickets, 10);
    EXPECT_EQ(shown_rows(tickets, {0}), (L{"1", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(tickets->currentIndex().row(), 0);

    type_into(viewer, "Text7", "13\n");
    // With no tickets the percentage is 0.0, although the total it would be divided by is zero.
    EXPECT_EQ(sums(), "0.00|0.00|0.00|  0.0");
    EXPECT_EQ(shown_rows(tickets), L{});
    // The station's own list for the day is untouched by what the viewer loads.
    EXPECT_EQ(station().chul_song.size(), 5);
}

TEST_P(Viewer, EditsStayInTheCopy) {
    // Reads both the server and the station's local table, the two places an edit could leak into.
    // The fixed order makes the two readings comparable.
    const auto stored = [&] {
        const Fields& all = songjang::table().structure.fields();
        return lines_of(plant.shipping.fetch(songjang::table(), "1 = 1 ORDER BY DATE, CONO"), all) +
               lines_of(station().song3_prt, all);
    };
    const L before = stored();
    dialogs.yes("현재 자료를 복사합니다. 진행할까요 ?");
    click_cell(tickets, 1, 0, Click::Right);
    EXPECT_EQ(shown(viewer, "Text1"), "총 6 건");
    click_cell(tickets, 5, 10);
    // Down leaves the cell, which enters the 3.5 as 3.50, and, being pressed on the last row,
    // appends the blank row expected below.
    focus(tickets);
    type("3.5");
    press(Qt::Key_Down);
    for (const auto& [picker, column] : {std::pair{"car", 7}, {"gol", 12}, {"bhap", 16}}) {
        dialogs.form(picker, [](QWidget& form) {
            Grid* list = find<Grid>(&form, "grid1");
            list->rows()->go_last();
            focus(list);
            press(Qt::Key_Return);
        });
        click_cell(tickets, 5, column, Click::Double);
    }
    EXPECT_EQ(shown_rows(tickets, {0, 7, 8, 10, 12, 14, 16}).mid(5),
              (L{"2|9012|최기사|3.50|부순골재||1001", "0|||0.00|||"}));
    EXPECT_EQ(stored(), before);
    EXPECT_FALSE(station().modes.any());
    // Loading again replaces the copy, so the duplicated ticket and the blank row are gone.
    type_into(viewer, "Text6", "5\n");
    EXPECT_EQ(shown_rows(tickets).size(), 5);
    EXPECT_EQ(shown(viewer, "Text1"), "");
}

TEST_P(Viewer, TheRefreshRestsUntilItCloses) {
    choose(" 자료보기"); // No second one.
    dialogs.no(" 종료하시겠습니까?");
    press(Qt::Key_Escape);
    EXPECT_TRUE(station().work && form()->isEnabled());
    dialogs.yes(" 종료하시겠습니까?");
    press(Qt::Key_Escape);
    EXPECT_FALSE(station().work);

    open();
    // Changed behind the station's back while its refresh rests. All tickets get one vehicle, so
    // grid2 shrinks to a single row once closing the viewer has refreshed it.
    plant.shipping.execute("UPDATE songjang SET CNO = '9012', NAME = '최기사'");
    dialogs.yes("지난 일자 출하 확인\n 종료하시겠습니까?");
    click(find(viewer, "Command1"));
    EXPECT_FALSE(station().work);
    EXPECT_EQ(shown_rows(grid("grid2"), {0}), L{"9012"});
}

} // namespace
} // namespace remicon
