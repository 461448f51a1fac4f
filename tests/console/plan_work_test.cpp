/*
 * Enters plans in the console's plan panel by keyboard alone and follows them into the plan table,
 * in one case as far as a ticket. Check4 opens the panel and turns the station's work flag off;
 * ending plan work turns it on again and returns the focus to the plan grid. Key order matters
 * throughout, since each Enter or Tab moves on from the box that the one before it reached.
 */
#include "console_desk.h"

namespace remicon {
namespace {

using L = QStringList;

struct PlanWorkOnTheConsole : testing::Test, ConsoleDesk {};

TEST_F(PlanWorkOnTheConsole, APlanIsEnteredAndShippedWithoutTheMouse) {
    plant.sales.execute("INSERT INTO vrel110 (D11_CODE, D11_CNAME) VALUES ('100003', '다온건축')");
    plant.sales.execute("INSERT INTO vrel165 (D16_CODE, D16_CNAME, D11_CODE) VALUES ('0009', '은행동', '100003')");
    start();
    // Noted before the panel opens and compared afterwards: showing the panel must not move the
    // queue list.
    const QPoint queue_place = form()->queue_list(1).mapTo(form(), QPoint());
    // Stops as soon as Check4 has the focus, after four steps at most. If it is not reached, the
    // checks after Space fail.
    for (int presses = 0; presses < 4 && focused() != "Check4"; ++presses)
        press(Qt::Key_Backtab);
    press(Qt::Key_Space);
    QWidget* plan_panel = find(form(), "yej_input1");
    EXPECT_EQ((L{shown(plan_panel, "text17"), focused()}), (L{"4", "text17"}));
    EXPECT_THAT(box("text27"), Says("예정 작업이 끝나면"));
    EXPECT_FALSE(station().work);

    type("\n1\n0009\n\n\t\t\t2001\n18\n\n\n\n\n\n\n1\n\n\n");
    save_picture(form(), "zarvo_plan_work");
    EXPECT_EQ(console->window().size(), QSize(1020, 715));
    EXPECT_EQ(form()->queue_list(1).mapTo(form(), QPoint()), queue_place);
    dialogs.yes("예정 등록 합니까?").no("예정 작업을 계속합니까?");
    press(Qt::Key_Return);
    // text1 totals the planned quantities: the sample's 44.25 and the 18 entered here make 62.25.
    EXPECT_EQ((L{box("text27"), box("text1"), focused()}), (L{"예정 작업이 끝났습니다.", "62.25", "grid3"}));
    EXPECT_TRUE(station().work);

    press(Qt::Key_Down);
    press(Qt::Key_Down);
    enter_order("34");
    panel->start_load();
    // One truck with 6.00 shipped leaves 12.00 of the 18.
    EXPECT_EQ(plan_totals(4), "1|6.00|12.00");

    focus(find(form(), "Check4"));
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), "Combo1");
}

TEST_F(PlanWorkOnTheConsole, AGovernmentOrderBecomesAPlanWithoutTheMouse) {
    plant.sales.execute("INSERT INTO vrel110 (D11_CODE, D11_CNAME) VALUES ('200001', '새솔시청')");
    plant.sales.execute(
        "INSERT INTO K18A (D18_ORDER, D11_CODE, D11_CNAME, D16_CODE, D16_CNAME, D14_CODE, D14_NAME, D18_QTY, YE_DATE) "
        "VALUES ('2260301001', '200001', '새솔시청', '0002', '새솔로', '2001', '25-021-12', 50, '2026-12-31')");
    // An earlier day's plan has already shipped 30.5 of the order's 50, so the remainder has to be
    // counted across days.
    plant.shipping.execute(
        "INSERT INTO yejung (DATE, CODE, CH, ORDER_NO) VALUES ('2026-03-02', 1, 30.5, '2260301001')");
    start();
    QWidget* plan_panel = find(form(), "yej_input1");
    focus(find(form(), "Check4"));
    press(Qt::Key_Space);
    press(Qt::Key_Backtab);
    press(Qt::Key_Left);
    // The mix cannot be typed for a government order. The stored plan has 2001, which comes from
    // the order's row.
    EXPECT_FALSE(find(plan_panel, "text24")->isEnabled());
    press(Qt::Key_Tab);
    dialogs.form("관수주문서", [](QWidget&) { press(Qt::Key_Return); });
    type("\n200001\n\n\t\t\t\t");
    EXPECT_EQ(focused(), "text26");
    // The 30 typed below is over the remainder. The notice shows 20, but the plan is stored with
    // the exact 19.50.
    dialogs.ok("예정량을 [ 20 ㎥ ] 이하로"); // 50 - 30.5, rounded
    type("30\n\n\n\n\n\n\n\n\n\n");
    EXPECT_EQ(focused(), "command2");
    dialogs.yes("예정 등록 합니까?").yes("예정 작업을 계속합니까?");
    press(Qt::Key_Return);
    EXPECT_EQ((L{shown(plan_panel, "text17"), focused()}), (L{"5", "text17"}));
    EXPECT_EQ(lines_of(plant.shipping.fetch(yejung::table(), "CODE = 4"),
                       {yejung::SCODE, yejung::HCODE, yejung::HYUN, yejung::BCODE, yejung::YE, yejung::ORDER_NO}),
              L{"200001|0002|새솔로|2001|19.50|2260301001"});
}

TEST_F(PlanWorkOnTheConsole, IsOfferedOnlyWhereTheSettingsSaySo) {
    plant.set_setting(etc::yejung, "N");
    start();
    EXPECT_FALSE(find(form(), "Check4")->isVisible() || find(form(), "OPT")->isVisible());
}

} // namespace
} // namespace remicon
