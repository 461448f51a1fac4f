/*
 * Checks the screens that correct tickets or list a plan's tickets while the panel keeps issuing
 * new ones. A fixture stores the edit1 setting, starts the console and issues ticket 1 with two
 * orders left, and the tests then begin further loads from inside open dialogs. A dialog's handler
 * has to be registered before the click or key that opens it, because the handler runs while that
 * dialog is up. Ticket rows and plan totals are compared once the screens have closed.
 */
#include "console_desk.h"
#include "platform/system/files.h"

#include <set>

namespace remicon {
namespace {

using namespace songjang;
using L = QStringList;

class TicketLaunchers : public testing::Test, public ConsoleDesk {
protected:
    /// Ticket 1 is issued, and two more loads wait.
    void start_shipping(const QString& may_edit) {
        // The setting is stored before the console starts; with "N" the three launcher buttons
        // come up disabled.
        plant.set_setting(etc::edit1, may_edit);
        start();
        for (const char* truck : {"34", "56", "90"})
            enter_order(truck);
        panel->start_load();
    }
};

TEST_F(TicketLaunchers, ATicketIssuedMeanwhileNeverChangesWhichOneIsCorrected) {
    start_shipping("Y");
    // Handlers nest in the order the dialogs open: sujung, the question raised by F4, then
    // zepo_song. A load begins during the question and another while zepo_song is open, so tickets
    // 2 and 3 appear after ticket 1 was picked.
    dialogs.form("sujung", [&](QWidget& screen) {
        dialogs.yes("수정발행 하시겠습니까?", [&](QMessageBox&) { panel->start_load(); });
        dialogs.form("zepo_song", [&](QWidget& manual) {
            type_into(&manual, "text10", "2");
            panel->start_load();
            dialogs.yes("송장 인쇄 하시겠습니까?");
            click(find(&manual, "Command1"));
        });
        press(Qt::Key_F4);
        click(find(&screen, "Command1"));
    });
    click(find(form(), "Command7"));
    EXPECT_EQ(tickets({CONO, CNO, LUBE, CHEK}), (L{"1|1234|2.00|3", "2|5678|6.00|0", "3|9012|6.00|0"}));
    // Three trips of 2 + 6 + 6 make 14.00, and 30 planned less 14 leaves 16.00.
    EXPECT_EQ(plan_totals(1), "3|14.00|16.00");
    EXPECT_EQ(box("text2"), "14.00");
    EXPECT_FALSE(form()->dispatch().unit(1).binsong);

    dialogs.form("zepo_song", [](QWidget&) { press(Qt::Key_Escape); });
    click(find(form(), "Command8"));
    EXPECT_TRUE(form()->isEnabled());
}

TEST_F(TicketLaunchers, AReturnLoadTakesTheTicketThatItsReasonIsFor) {
    start_shipping("Y");
    panel->start_load();
    // Clicks a row other than the ticket's own after the reason is typed, so the reason must stay
    // with the ticket it was opened for and not follow the grid's selection.
    const auto give_reason = [&](QWidget& screen, const QString& reason, int other_row) {
        type(reason);
        click_cell(find<Grid>(&screen, "Grid1"), other_row, 0);
        dialogs.yes("회차 처리 하시겠습니까?");
        click(find(&screen, "cmd회차확인"));
        click(find(&screen, "Command1"));
    };
    dialogs.form("sujung", [&](QWidget& screen) {
        press(Qt::Key_F2); // On ticket 2, the last.
        // Issues ticket 3 while the screen stands on ticket 2, which is then no longer the last.
        panel->start_load();
        give_reason(screen, "슬럼프", 0);
    });
    click(find(form(), "Command7"));
    dialogs.form("car_disp", [&](QWidget& list) {
        click(find(&list, "Command5")); // On ticket 1, the first.
        give_reason(list, "고장", 1);
    });
    focus(plans());
    press(Qt::Key_F6);
    EXPECT_EQ(tickets({CONO, CHEK_CONT, REMK}), (L{"1|회차|고장", "2|회차|슬럼프", "3||"}));
    // Tickets 1 and 2 no longer count once returned, so one trip of 6.00 remains and 30 - 6 =
    // 24.00 is left.
    EXPECT_EQ(plan_totals(1), "1|6.00|24.00");
}

TEST_F(TicketLaunchers, ThePlanGridOpensThePlanListEvenWhereTheButtonsAreDisabled) {
    write_file(plant.folder().path("CARDISP.$$$"), "stale");
    start_shipping("N");
    for (const char* button : {"Command3", "Command7", "Command8"})
        EXPECT_FALSE(find(form(), button)->isEnabled());
    click(find(form(), "Command7"), Click::Right);
    EXPECT_FALSE(find(form(), "text18")->isVisible()) << "no renumbering";

    dialogs.form("car_disp", [&](QWidget& list) {
        // Ticket 2 is issued while the question is open; the deletion must still hit ticket 1.
        dialogs.yes("삭제 하시겠습니까?", [&](QMessageBox&) { panel->start_load(); });
        click(find(&list, "Command3"));
        click(find(&list, "Command1"));
    });
    press(Qt::Key_F6);
    EXPECT_EQ(tickets({CONO, CHEK}), (L{"1|1", "2|0"}));
    EXPECT_EQ(plan_totals(1), "1|6.00|24.00");
    EXPECT_EQ(focused(), "grid3");
    EXPECT_FALSE(station().modes.any());

    // The handler for car_disp is registered only after this click, so the list is expected from
    // row 0 alone.
    click_cell(plans(), 1, PlanGrid::LastTruck, Click::Right); // Nothing shipped.
    dialogs.form("car_disp", [](QWidget& list) { click(find(&list, "Command1")); });
    click_cell(plans(), 0, PlanGrid::LastTruck, Click::Right);
}

TEST_F(TicketLaunchers, F6ListsThePlansTicketsOnlyFromTheCellsOfNamesMixMaterialsAndFigures) {
    start_shipping("N");
    const std::set<int> listing{3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 16}; // Counted from 1, as on the screen.
    for (int column = 1; column <= 18; ++column) {
        focus(plans());
        // The set counts columns from 1 and the grid from 0, so column 3 of the set is index 2
        // here.
        plans()->set_current_column(column - 1);
        if (listing.contains(column))
            dialogs.form("car_disp", [](QWidget& list) { click(find(&list, "Command1")); });
        press(Qt::Key_F6);
        // Checked inside the loop, so that a list that failed to open is reported with its own
        // column.
        EXPECT_TRUE(dialogs.all_seen()) << "column " << column;
    }
}

} // namespace
} // namespace remicon
