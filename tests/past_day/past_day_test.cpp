/*
 * Tests the review of a past day and the packed column descriptions behind its grids. The fixture
 * fills the server and the day files, starts a station and opens the review, all before a test
 * begins. Entering a date loads plans and tickets from the day files and the statistics from the
 * server; the current plan's view mode then decides which tickets are listed and in which layout.
 * The PackedGrid tests need no station and check columns, widths and positions on bare widgets.
 */
#include "frame/ui/packed_grid.h"
#include "platform/system/files.h"
#include "status/ui/past_day_review.h"
#include "support/desk.h"
#include "support/plant.h"

#include <QColorDialog>

namespace remicon {
namespace {

using L = QStringList;

class PastDay : public OnBothDatabases {
protected:
    /// Yesterday, on the server and in its day files.
    PastDay() : plant(GetParam()) {
        // PRT holds the view mode of a plan: 0 lists the whole day's tickets with all columns, 3
        // only the plan's own in the vehicle layout.
        plant.shipping.execute(
            "INSERT INTO yejung (DATE, CODE, SCODE, SAHO, HYUN, BCODE, BHAP, YE, CH, NUGE, PRT) VALUES "
            "('2026-03-04', 1, '100001', '한울건설', '한울 2차', '1001', '25-024-15', 30, 11, 2, 0), "
            "('2026-03-04', 2, '200001', '새솔시청', '새솔로', '2001', '25-021-12', 10, 4, 1, 3)");
        // HON decides which pair of sums a ticket enters. CHEK 5 counts as a trip without its
        // volume, and CHEK 1 leaves the ticket out of both. The tickets dated 2026-02-28 and
        // 2026-03-05 lie just outside the month to date and must not appear in its totals.
        plant.shipping.execute(
            "INSERT INTO songjang (DATE, CONO, CODE, SAHO, TIME, CNO, NAME, LUBE, CHEK, BNO, HON) VALUES "
            "('2026-03-04', 1, 1, '한울건설', '0800', '1234', '한기사', 6, 0, '3', 1), "
            "('2026-03-04', 2, 1, '한울건설', '0820', '1234', '한기사', 5, 5, '1', 1), "
            "('2026-03-04', 3, 2, '새솔시청', '0840', '5678', '박기사', 4, 0, '', 0), "
            "('2026-03-04', 4, 2, '새솔시청', '0900', '1234', '한기사', 3, 1, '4', 1), "
            "('2026-03-02', 1, 1, '', '', '1234', '한기사', 2, 0, '1', 1), ('2026-03-02', 2, 1, '', '', '1234', '한기사', 1, 5, '1', 0), "
            "('2026-03-02', 3, 0, '', '', '9012', '', 9, 0, '1', 0), ('2026-02-28', 1, 1, '', '', '1234', '한기사', 9, 0, '1', 0), "
            "('2026-03-05', 1, 1, '', '', '1234', '한기사', 9, 0, '1', 0)");
        plant.shipping.execute("INSERT INTO wator (wDate, CONO, CNO, NAME) VALUES ('2026-03-04', 1, '5678', '박기사'), "
                               "('2026-03-01', 1, '5678', '박기사')");
        archive(yejung::table(), "yedbf\\YE260304.DBF");
        archive(songjang::table(), "sodbf\\so260304.dbf");

        // The station starts only after the data and the day files are in place, because the
        // review opened next reads them.
        running.emplace(plant);
        open_past_day_review(running->station(), running->form());
        form = find(&running->window(), "o_chul1");
        EXPECT_TRUE(wait_until([this] { return form->findChild<QTableView*>("grid3") && focused() == "text6"; }));
    }
    void archive(const ServerTable& table, const QString& path) {
        LocalTable::create(plant.folder().path(path), table.structure,
                           plant.shipping.fetch(table, "DATE = '2026-03-04' ORDER BY " + column_list(table.key)));
    }
    Grid* grid(const QString& name) const { return find<Grid>(form, name); }
    QString boxes(const QStringList& names) const {
        QStringList texts;
        for (const QString& name : names)
            texts << shown(form, name);
        return texts.join(u'|');
    }
    QString ticket_sums() const { return boxes({"text5", "text16", "text30", "text31", "text7", "text8"}); }

    // Members are destroyed in reverse order, so the running station goes before the plant it was
    // started from, and dialogs outlasts both.
    Dialogs dialogs;
    Plant plant;
    std::optional<Running<>> running;
    QWidget* form = nullptr;
};
ON_BOTH_DATABASES(PastDay);

TEST_P(PastDay, EachPlanRowListsTicketsByItsViewMode) {
    const QByteArray plan_file = read_file(plant.folder().path("yedbf\\ye260304.dbf"));
    // Without loaded data the plan grid shows one blank row instead of none; a day without files
    // looks the same further down.
    EXPECT_EQ(shown_rows(grid("grid3"), {0, 1}), L{"1|"});
    EXPECT_FALSE(running->form()->isEnabled());
    press(Qt::Key_Return);
    // The sums run over both plans: 30 + 10 = 40.00 planned, 11 + 4 = 15.00 shipped, 25.00 left.
    EXPECT_EQ(boxes({"text6", "text1", "text2", "text3", "text4"}), "2026.03.04|40.00|15.00|25.00|3");
    EXPECT_EQ(shown_rows(grid("grid1")), (L{"3|5678|박기사|4.00|0840|", "4|1234|한기사|3.00|0900|"}));
    // The last plan is current after loading. Of its two tickets, number 4 has CHEK 1 and is
    // listed but not summed, which leaves 4.00 and one trip.
    EXPECT_EQ(ticket_sums(), "0.00|0|4.00|1|4.00|1");

    press(Qt::Key_Up);
    EXPECT_EQ(shown_rows(grid("grid3"), {9}), (L{"19.00", "6.00"}));
    EXPECT_EQ(grid("grid1")->column_count(), 20);
    EXPECT_EQ(grid("grid1")->width(), 925);
    // The first plan has mode 0, so all four tickets are listed. Ticket 2 has CHEK 5 and adds a
    // trip but not its 5.00, hence 6.00 with 2 trips, and 10.00 with 3 in all.
    EXPECT_EQ(ticket_sums(), "6.00|2|4.00|1|10.00|3");
    press(Qt::Key_End);
    save_picture(form, "o_chul1");
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "CBOCLIENT");
    // Mode 0 shows as no selection. Two presses of Down go from -1 to index 1, and the plan's mode
    // then reads 2.
    EXPECT_EQ(find<Combo>(form, "CBOCLIENT")->currentIndex(), -1);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(shown_rows(grid("grid1"), {0}), (L{"1", "2"}));
    EXPECT_EQ(shown_rows(grid("grid3"), {14}), (L{"2", "3"}));

    dialogs.ok("금일작업은 안됩니다");
    type_into(form, "text6", "20260305\n");
    // The refused date leaves the loaded day on show.
    EXPECT_EQ(shown(form, "text1"), "40.00");
    type_into(form, "text6", "20260303\n");
    EXPECT_EQ(shown_rows(grid("grid3"), {0, 1}) + shown_rows(grid("grid1")), L{"1|"});
    type_into(form, "text6", "20260304\n");
    // Loading the day again brings back mode 0: a mode chosen in the review is not written to the
    // day file, as the comparison at the end confirms.
    EXPECT_EQ(shown_rows(grid("grid3"), {14}), (L{"0", "3"}));
    click(find(form, "Command2"));
    EXPECT_TRUE(running->form()->isEnabled());
    EXPECT_EQ(read_file(plant.folder().path("yedbf\\ye260304.dbf")), plan_file);
}

TEST_P(PastDay, TheStatisticsSplitTheDayAndItsMonthByStatus) {
    EXPECT_EQ(shown(form, "월_출하량"), "0.00");
    press(Qt::Key_Return);
    // The last two columns count the rows of wator, one on the day and two in the month. The
    // ticket of 9012, with CODE 0, gets no row.
    EXPECT_EQ(shown_rows(grid("Grid2")), (L{"1234|한기사|6.00|1|5.00|1|11.00|2|3.00|1|14.00|2|1|2|0|0",
                                            "5678|박기사|4.00|1|0.00|0|4.00|1|0.00|0|4.00|1|0|0|1|2"}));
    // The month's 18.00 is the sum of the two rows, 14.00 + 4.00. Either of the tickets just
    // outside the range would raise it by 9.
    EXPECT_EQ(boxes({"출하량", "월_출하량", "월물차"}), "10.00|18.00|2");
    // Sorting by name puts 박기사 first, so row 1 is now 한기사 with vehicle 1234, and the right click
    // lists that vehicle's three tickets.
    click_header(grid("Grid2"), 1);
    click_cell(grid("Grid2"), 1, 0, Click::Right);
    EXPECT_EQ(shown_rows(grid("grid1"), {0, 5, 6}), (L{"1|6.00|0800", "1|5.00|0820", "2|3.00|0900"}));
    EXPECT_EQ(ticket_sums(), "6.00|2|0.00|0|6.00|2");

    const FailingStatement fault(running->station().nhnd, 1);
    dialogs.error("");
    type_into(form, "text6", "20260303\n");
    // When the query fails, the total must fall back to zero instead of keeping the 18.00 of the
    // day before.
    EXPECT_EQ(shown(form, "월_출하량"), "0.00");
}

TEST_P(PastDay, RightClicksListOnePlanOrColourTheGrid) {
    press(Qt::Key_Return);
    Grid* plans = grid("grid3");
    click_cell(plans, 0, 14);
    EXPECT_EQ(shown_rows(grid("grid1"), {0}).size(), 4);
    // A right click on the box lists the current plan's own tickets, although its mode 0 would
    // list the whole day.
    click(find(form, "CBOCLIENT"), Click::Right);
    EXPECT_EQ(shown_rows(grid("grid1"), {0}), (L{"1", "2"}));
    click_cell(plans, 1, 14, Click::Right); // Its own mode is the vehicle layout.
    // Column 2 holds the customer only in the full layout, so these values show that the plan's
    // mode 3 was passed over. The modes themselves stay as they were.
    EXPECT_EQ(shown_rows(grid("grid1"), {0, 2}), (L{"3|새솔시청", "4|새솔시청"}));
    EXPECT_EQ(shown_rows(plans, {14}), (L{"0", "3"}));
    click_cell(grid("grid1"), 0, 5);
    // A click anywhere in a ticket row makes its first cell current.
    EXPECT_EQ(grid("grid1")->currentIndex(), grid("grid1")->model()->index(0, 0));

    // The second round picks red but cancels, so the grid must keep the green from the first.
    for (const auto& [colour, answer] : {std::pair{Qt::green, QDialog::Accepted}, {Qt::red, QDialog::Rejected}}) {
        dialogs.form("colour", [chosen = colour, result = answer](QWidget& dialog) {
            static_cast<QColorDialog&>(dialog).setCurrentColor(chosen);
            static_cast<QDialog&>(dialog).done(result);
        });
        click_cell(plans, 0, 1, Click::Right);
        EXPECT_EQ(plans->viewport()->grab().toImage().pixelColor(50, 150), QColor(Qt::green));
    }
}

TEST_P(PastDay, TheStatisticsPanelFollowsADragAndReloadsEvenWhenEmpty) {
    type_into(form, "text6", "20260115\n");
    Grid* list = grid("Grid2");
    // A context menu opened by keyboard on an empty list has no row to act on; the full layout of
    // the ticket grid must survive it.
    QContextMenuEvent menu_key(QContextMenuEvent::Keyboard, {5, 5}, list->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(list, &menu_key);
    EXPECT_EQ(grid("grid1")->column_count(), 20);

    // Moves one ticket of vehicle 1234, with 9.00, to the day on show. The double click has to
    // work although the list has no rows yet.
    plant.shipping.execute("UPDATE songjang SET DATE = '2026-01-15' WHERE DATE = '2026-02-28'");
    click(list->viewport(), Click::Double);
    EXPECT_EQ(shown_rows(list, {0, 2}), L{"1234|9.00"});

    QWidget* panel = find(form, "_grid_car1");
    const QPoint home = panel->pos(), grip = list->viewport()->mapToGlobal(QPoint(200, 60));
    const auto mouse = [&](QEvent::Type type, QPoint offset, Qt::MouseButton held) {
        // The panel moves under the pointer during the drag, so the local position is worked out
        // afresh from the fixed global one for each event.
        QMouseEvent event(type, list->viewport()->mapFromGlobal(grip + offset), grip + offset,
                          type == QEvent::MouseMove ? Qt::NoButton : held, held, {});
        QApplication::sendEvent(list->viewport(), &event);
    };
    mouse(QEvent::MouseButtonPress, {}, Qt::LeftButton);
    mouse(QEvent::MouseMove, {5, -40}, Qt::LeftButton);
    mouse(QEvent::MouseMove, {10, -100}, Qt::LeftButton);
    // A move without a held button must not drag, so the panel stays at the offset of the move
    // before.
    mouse(QEvent::MouseMove, {90, 90}, Qt::NoButton);
    EXPECT_EQ(panel->pos() - home, QPoint(10, -100));
}

TEST(PackedGrid, SkipsEmptyEntriesAndSizesTheFrame) {
    using namespace songjang;
    // Field numbers in the packed text count from 1 in this order, two digits each: 03 is CONO, 02
    // is SAHO, 05 is LUBE. An entry 00 is skipped together with its width, mask, colours and
    // caption.
    Cursor table({CODE, SAHO, CONO, HYUN, LUBE});
    QWidget form, frame(&form);
    Grid grid("Grid1");
    grid.setParent(&form);
    grid.show_record_marker();
    const QString colours = QString("000,000,255 ").repeated(3) + "001,002,003";
    const PackedColumns packed{"0     1     0     2",
                               "00030205",
                               QString(12, u' ') + "999",
                               "99    38    25    73",
                               "",
                               "",
                               colours,
                               colours,
                               "skipped  송장번호 No       루베"};
    grid_ini(grid, table, 3, frame, packed);
    EXPECT_EQ((L{grid.column(0).caption, grid.column(0).field.name(), grid.column(0).mask.pattern(),
                 grid.column(1).caption, grid.column(2).field.name(), grid.column(2).background.name()}),
              (L{"송장번호", "CONO", "999", "No", "LUBE", "#010203"}));
    // The width is 38 + 25 + 73 = 136, plus 2 between the columns, 20 for the grid and 10 for the
    // record marker, which makes 168. The frame adds 3 on each side.
    EXPECT_EQ((std::array{grid.width(), frame.width(), frame.x(), grid.x()}), (std::array{168, 174, 420, 423}));
    // Only three entries name a field, so asking for a fourth column fails.
    EXPECT_EQ(error_of([&] { grid_ini(grid, table, 4, frame, packed); }), Error::NoSuchField);
}

TEST(PackedGrid, TheMarginsWidenTheGridAndAWideFrameStartsAtTheLeftEdge) {
    Cursor tickets(copies::im_song1().structure);
    struct Case {
        bool record_marker, deletion_marks;
        std::array<int, 3> grid_frame_left; // 38 + 25 + ... + 34 = 886, and one between each column and the next
    };
    // Without margins the grid is 886 + 19 + 20 = 925 wide; the record marker adds 10 and the
    // deletion marks 8. The left edges all fit (1014 - frame width) / 2 rounded down, such as 41
    // for 931.
    for (const auto& [record_marker, deletion_marks, expected] :
         {Case{false, false, {925, 931, 41}}, Case{true, false, {935, 941, 36}}, Case{false, true, {933, 939, 37}},
          Case{true, true, {943, 949, 32}}}) {
        QWidget form, frame(&form);
        Grid grid("grid1");
        grid.setParent(&form);
        if (record_marker)
            grid.show_record_marker();
        grid.show_deletion_marks(deletion_marks);
        grid_ini(grid, tickets, 20, frame, full_ticket_columns("99-9X9-99"));
        EXPECT_EQ((std::array{grid.width(), frame.width(), frame.x()}), expected) << record_marker << deletion_marks;
    }

    QWidget form, frame(&form);
    Grid grid("grid1");
    grid.setParent(&form);
    const QString wide = QString("500   ").repeated(2);
    grid_ini(grid, tickets, 2, frame, {{}, "0103", {}, wide, {}, {}, {}, {}, {}});
    // Here 500 + 500 + 1 + 20 = 1021 gives a frame of 1027. Centring it would start left of zero,
    // so it is held at 0.
    EXPECT_EQ((std::array{grid.width(), frame.width(), frame.x(), grid.x()}), (std::array{1021, 1027, 0, 3}));
}

TEST(PackedGrid, ThePanelStartsOnTheLastTicketAndSortsByItsFirstColumn) {
    using namespace songjang;
    Cursor tickets(copies::im_song1().structure);
    Row ticket = tickets.blank_row();
    ticket.set(CODE, 1).set(SAHO, "한울건설").set(BHAP, "25-024-15").set(LUBE, 6).set(CNO, "1234");
    // Appended out of order, so that number 5 is the last ticket and the sort has something to
    // change.
    for (const int number : {7, 2, 5})
        tickets.append(ticket.set(CONO, number));
    PackedGridPanel panel(nullptr, tickets);
    panel.resize(panel.width(), 160);
    panel.show();
    EXPECT_EQ(panel.width(), 931);
    std::vector<int> widths; // Each as given; what the grid has over stays empty.
    for (int column = 0; column < panel.grid->column_count(); ++column)
        widths.push_back(panel.grid->columnWidth(column));
    EXPECT_EQ(widths, (std::vector{38, 25, 73, 110, 41, 91, 48, 56, 34, 34, 51, 34, 17, 17, 17, 17, 42, 67, 40, 34}));
    click_header(panel.grid, 0);
    EXPECT_EQ(shown_rows(panel.grid, {0}), (L{"2", "5", "7"}));
    EXPECT_EQ(shown_rows(panel.grid, {1, 2, 5, 6, 9}).first(), "1|한울건설|25-024-15|6.00|1234");
    // Positions count from 0. The panel opened on number 5, the last one appended, and sorting
    // keeps that ticket current, now second among 2, 5 and 7.
    EXPECT_EQ(tickets.position(), 1);
    save_picture(&panel, "_grid_ini");
}

} // namespace
} // namespace remicon
