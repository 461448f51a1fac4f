/*
 * Opens the code-table forms from the plan grid, the entry row and the mortar list, and checks
 * what a picked row writes back. An expected form is registered, with the keys to press in it,
 * before the action that opens it, because its handler runs while the form is open. The results
 * are then read from the boxes, the queue and the plan row in the shipping database.
 */
#include "console/ui/vehicle_pick.h"
#include "console_desk.h"

namespace remicon {
namespace {

using L = QStringList;

class ConsolePickers : public testing::Test, public ConsoleDesk {
protected:
    /// Expects a code-table form with this title, and presses these keys in its list.
    void expect_form(const QString& name, const QString& title, const std::vector<Qt::Key>& keys) {
        // Title and keys are captured by copy, since the handler runs after this method has
        // returned. Focus goes to the list first, so that the keys reach it whichever box the form
        // starts in.
        dialogs.form(name, [=](QWidget& opened) {
            EXPECT_EQ(shown(&opened, "label1"), title);
            focus(find(&opened, "grid1"));
            for (const Qt::Key key : keys)
                press(key);
        });
    }
    QString first_plan(const Fields& fields) {
        return line_of(plant.shipping.fetch(yejung::table(), "CODE = 1").front(), fields);
    }
};

TEST_F(ConsolePickers, ThePlanGridPicksIntoItsPlanAndItsHeadersManage) {
    plant.shipping.execute("UPDATE yejung SET SCODE = '' WHERE CODE = 1");
    plant.shipping.execute("INSERT INTO goljae (GNO, GOL) VALUES ('01', '강자갈')");
    plant.sales.execute("INSERT INTO vrel110 (D11_CODE, D11_CNAME) VALUES ('100009', '다온건축')");
    start();
    expect_form("ger", "거래처 선택", {Qt::Key_Return});
    type("\n");
    click_cell(plans(), 0, PlanGrid::Mix);
    // 7777 goes straight into the console's table, past the picker. Escape leaves it there, and
    // the same Enter then opens the form again, where Down and Return pick 2001.
    station().chul_yejung.update(*station().chul_yejung.current(), yejung::BCODE, "7777");
    expect_form("bhap", "배합 선택", {Qt::Key_Escape}); // An unlisted mix does not force a pick.
    type("\n");
    expect_form("bhap", "배합 선택", {Qt::Key_Down, Qt::Key_Return});
    type("\n");
    EXPECT_EQ((L{box("Text16"), focused()}), (L{"2001", "grid3"}));
    expect_form("bhap", "배합 관리", {Qt::Key_Down, Qt::Key_F2, Qt::Key_Return});
    click_header(plans(), PlanGrid::MixCode, Click::Double);

    // The flag is set directly, not through the Check4 box, so the grid is initialised by hand
    // before the double click.
    station().work = false;
    static_cast<PlanGrid*>(plans())->init();
    expect_form("gol", "골재 선택", {Qt::Key_Return});
    click_cell(plans(), 0, PlanGrid::Aggregate, Click::Double);
    // One row shows three picks: the customer for the emptied SCODE, mix 2001 with its name, and
    // the aggregate.
    EXPECT_EQ(first_plan({yejung::SAHO, yejung::BCODE, yejung::BHAP, yejung::GOL}), "다온건축|2001|25-021-12|강자갈");
}

TEST_F(ConsolePickers, ALoadIsTicketedWhileAFormIsOpenAndThenKeepsItsMix) {
    start();
    enter_order("34");
    click_cell(plans(), 0, PlanGrid::Mix);
    dialogs.form("bhap", [&](QWidget&) {
        // The plan has nothing shipped when the form opens and 6.00 when the row is picked. The
        // check must therefore come at the pick: it is refused and the mix stays 1001.
        panel->start_load();
        EXPECT_EQ(tickets(), (L{"1|1|1234|6.00"}));
        press(Qt::Key_Down);
        type("\n");
    });
    dialogs.ok("출하량이 있는 것은 변경이 안됩니다.");
    type("\n");
    EXPECT_EQ(first_plan({yejung::BCODE}), "1001");
}

TEST_F(ConsolePickers, AnUnknownTruckOrMortarOpensItsPicker) {
    start();
    // Up and Return still pick after Escape, so Escape does not close the form that an unknown
    // truck opened. After the double click on the empty box below, it does.
    expect_form("car", "차량선택", {Qt::Key_Escape, Qt::Key_Up, Qt::Key_Return});
    type_into(form(), "Text22", "77\n");
    EXPECT_EQ((L{box("Text22"), box("Text35"), focused()}), (L{"5678", "박기사", "Text23"}));
    expect_form("car", "차량선택", {Qt::Key_Escape});
    click(find(form(), "Text22"), Click::Double);
    EXPECT_EQ(box("Text22"), "");

    focus(find(form(), "Combo1"));
    expect_form("bhap", "배합 선택", {Qt::Key_PageDown, Qt::Key_Return});
    press(Qt::Key_Up); // 1:4
    EXPECT_EQ((L{box("Text37"), focused()}), (L{"9005", "Combo1"}));

    expect_form("car", "차량관리", {Qt::Key_Escape});
    click(find(find(form(), "car_review1"), "title"), Click::Double);
}

TEST_F(ConsolePickers, WithoutTheSalesDatabaseTheMortarListOpensNoDialog) {
    plant.set_ini("database", "sales", "sqlite:missing.db");
    dialogs.ok("서버에 연결할 수 없습니다.");
    start();
    focus(find(form(), "Combo1"));
    press(Qt::Key_Up);
    EXPECT_THAT(box("text27"), Says("배합을 찾을 수 없습니다"));
    dialogs.error("영업 서버에 연결되어 있지 않습니다.");
    click_header(plans(), PlanGrid::Site, Click::Double);
    EXPECT_TRUE(form()->isEnabled());
}

TEST_F(ConsolePickers, AVehicleGoesToTheQueueOrInAnIssueModeToTheTicketBuffer) {
    start();
    enter_order("34");
    // The current queue row decides where the first vehicle goes: 5678 replaces 1234 there. With
    // the issue mode on, the same call writes 9012 to the ticket buffer and leaves the queue as it
    // was.
    find<Grid>(form(), "List1")->rows()->go_first();
    write_back_vehicle(station(), *form(), {Head::Caller}, *station().im_car.find_key({QString("5678")}));
    station().modes.수정발행 = true;
    write_back_vehicle(station(), *form(), {Head::Caller}, *station().im_car.find_key({QString("9012")}));
    EXPECT_EQ(queued() + L{box("Text35")}, (L{"5678", "박기사"}));
    EXPECT_EQ(line_of(station().song3_prt.first(), {car::CNO, car::NAME}), "9012|최기사");
}

} // namespace
} // namespace remicon
