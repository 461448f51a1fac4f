/*
 * Drives the plan entry panel by keyboard and mouse and compares its boxes, the focus and the
 * stored yejung rows. PlanEntry covers entering, editing and saving on both databases, including
 * refused statements and rows that change in the meantime. PlanBoxesTest covers look-ups, choosers
 * and derived texts on the default database. Dialogs are queued before the keys that open them,
 * and one row usually serves a whole test, so the order of the steps matters.
 */
#include "plan_desk.h"
#include "plans/ui/order_panel.h"

namespace remicon {
namespace {

using namespace yejung;

void take_current(QWidget&) {
    press(Qt::Key_Return);
}

struct PlanEntry : OnBothDatabases, PlanDesk {
    PlanEntry() : PlanDesk(GetParam()) {}

    // The panel first offers 5, one above the highest number of the day. Typing 4 over it loads
    // the stored plan for correcting, which the message confirms.
    void load_plan_4() {
        plant.shipping.execute(
            "INSERT INTO yejung (DATE, CODE, SCODE, SAHO, YE, CH, JAN, NUGE, F_TIME, GNO, FLY, SC, STA_TIME, ORDER_NO) "
            "VALUES ('2026-03-05', 4, '200001', '새솔시청', 30, 6, 24, 1, '0800', '07', 15, 3, '1', '2260101001')");
        start();
        EXPECT_EQ(boxes({"text17"}), "5");
        dialogs.ok("예정 수정 입니다.");
        type("4\n");
    }
};

TEST_P(PlanEntry, APlanOnItsOwnIsEnteredByKeyboardAlone) {
    start();
    EXPECT_EQ((L{boxes({"text1", "text17"}), focused()}), (L{"예정 입력|1", "text17"}));
    type("7\n100001\n0001\n\n\n"); // A typed number is not used.
    dialogs.form("gol", take_current).form("siment", take_current);
    type("\n\n1\n42.5\n0730\n10\n1\n펌프카\n\n정문\n1\n\nY\n");
    EXPECT_EQ(focused(), "command2");
    // The first Enter on the button is answered no and leaves everything as it is; the second
    // stores the plan and goes on to the next one.
    dialogs.no("예정 등록 합니까?").yes("예정 등록 합니까?").yes("예정 작업을 계속합니까?");
    type("\n\n");

    EXPECT_EQ(plans({CODE, SCODE, SAHO, HCODE, HYUN, H_TEL, BCODE, BHAP, HONHWA, ORDER_NO}),
              L{"1|100001|한울건설|0001|솔빛마을|555-1|1001|25-024-15|AE제|"});
    EXPECT_EQ(plans({GNO, GOL, SNO, SIMEN, FLY, SLAG, YE, JAN, F_TIME, SPC_TIME, PRT, REMK, S_HYUN, DANGA}),
              L{"01|부순골재|02|고로슬래그|10|30|42.50|42.50|0730|10|1|펌프카|정문|Y"});
    EXPECT_EQ(plans({HON, JAGUP}), L{"1|염화 물량 : 0.10 ㎏/㎥이하 공  기  량 : 4.5±1.5 %"});
    // The expected text is eight characters long, so left(8) cuts off whatever text31 holds and
    // the other three boxes are compared.
    EXPECT_EQ((L{boxes({"text17", "text18", "text26", "text31"}).left(8), focused()}), (L{"2||0.00|", "text17"}));

    // Nothing of the first plan is carried into the second.
    dialogs.yes("예정 등록 합니까?").no("예정 작업을 계속합니까?");
    // Saved with nothing filled in: aggregate, cement, fly ash and the chloride text of plan 1
    // must not turn up in plan 2. Answering no to going on then switches plan work off.
    save();
    EXPECT_EQ(plans({CODE, GNO, SNO, FLY, HON, JAGUP}).last(), "2|||0|0|");
    EXPECT_EQ(form()->calls, (L{"on", "saved", "saved", "off"}));
    EXPECT_EQ(form()->totals_runs, 2);
    EXPECT_FALSE(form()->work->is_on() || panel()->isVisible());
}

// Order 2260101001 is for 100. Other days have shipped 80 + 7.25 = 87.25, which leaves 12.75; the
// 6 shipped on the plan's own day is not counted. So 12.75 passes and 12.76 is set back to 12.75,
// though the message rounds the limit to 13.
TEST_P(PlanEntry, AGovernmentPlanIsCappedByWhatOtherDaysHaveLeft) {
    plant.shipping.execute("INSERT INTO yejung (DATE, CODE, CH, ORDER_NO) VALUES ('2026-03-03', 1, 80, '2260101001'), "
                           "('2026-03-04', 1, 7.25, '2260101001'), ('2026-03-04', 2, 600, '2260101002'), "
                           "('2026-03-05', 1, 6, '2260101001')");
    start(1);
    dialogs.ok("※ 주문 번호 오류 ※");
    save();
    type_into(panel(), "text18", "2\n");
    dialogs.form("관수주문서", take_current);
    type("\n");
    EXPECT_EQ(boxes({"text18", "text20", "text21", "text24", "text25", "txtHonhwa", "text35", "text39"}),
              "200001|0002|새솔로|2001|25-021-12|감수제|555-2|2260101001");
    EXPECT_EQ(focused(), "text21");
    EXPECT_FALSE(find(panel(), "text24")->isEnabled());

    type_into(panel(), "text26", "12.75\n");
    dialogs.ok("초과 합니다.\n\n예정량을 [ 13 ㎥ ] 이하로 하여야 합니다.");
    type_into(panel(), "text26", "12.76\n");
    EXPECT_EQ((L{boxes({"text26"}), focused()}), (L{"12.75", "text27"}));

    // 600 has been shipped against an order of 500. The limit stops at 0 and does not become -100.
    type_into(panel(), "text39", "2260101002");
    dialogs.ok("[ 0 ㎥ ]");
    type_into(panel(), "text26", "1\n");
    EXPECT_EQ(boxes({"text26"}), "0.00");

    // F5 on the customer that the order belongs to keeps the order number; F5 on another customer
    // clears it.
    type_into(panel(), "text18", "200001");
    press(Qt::Key_F5);
    EXPECT_EQ(boxes({"text39"}), "2260101002");
    type_into(panel(), "text18", "100002");
    press(Qt::Key_F5);
    EXPECT_EQ(boxes({"text19", "text39"}), "가람토건|");
}

// What the panel loaded may be out of date by the time it is saved. CH goes from 6 to 12 while the
// question is open, and the save must work out JAN from the new value: 100 - 12 = 88. With the
// loaded 6 it would be 94, and the later F_TIME and car number would be lost.
TEST_P(PlanEntry, AnEditKeepsWhatWasShippedMeanwhile) {
    load_plan_4();
    EXPECT_EQ(boxes({"text1", "text19", "text26"}), "예정 수정|새솔시청|30.00");
    // start() chose option 3; loading a plan that has an order number sets the source to 1.
    EXPECT_EQ(form()->work->OPT->value(), 1);
    EXPECT_TRUE(find(panel(), "text24")->isEnabled());
    dialogs.ok("[ 100 ㎥ ]"); // No order form has been open.
    type_into(panel(), "text26", "120\n");
    dialogs
        .yes("수정 등록 합니까?",
             [&](QMessageBox&) {
                 plant.shipping.execute(
                     "UPDATE yejung SET CH = 12, JAN = 18, NUGE = 2, F_TIME = '0930', F_CARNO = '1234'");
             })
        .yes("계속합니까?");
    save();
    EXPECT_EQ(plans({CODE, YE, CH, JAN, NUGE, F_TIME, F_CARNO, GNO, FLY, SC, STA_TIME}),
              L{"4|100.00|12.00|88.00|2|0930|1234|07|15|3|1"});
}

TEST_P(PlanEntry, ASaveThatFailsIsReportedAndKeepsWhatWasTyped) {
    load_plan_4();
    type_into(panel(), "text32", "야간");
    {
        // The block ends the refusal, so that the saves below reach a server that answers again.
        const FailingStatement refused(station().nhnd, 1, "COMMIT");
        dialogs.yes("수정 등록").error("서버가 거절");
        save();
    }
    // The edit looks for its plan under the station's current day. Once the day has moved on, or
    // the plan has another number, no row is found and nothing may be written.
    station().yydate = QDate(2026, 3, 6);
    dialogs.yes("수정 등록").ok("작업일자에 없습니다");
    save();
    station().yydate = QDate(2026, 3, 5);
    plant.shipping.execute("UPDATE yejung SET CODE = 99");
    dialogs.yes("수정 등록").ok("작업일자에 없습니다");
    save();
    EXPECT_EQ(boxes({"text1", "text32"}), "예정 수정|야간");

    click(find(form(), "Option3"));
    type_into(panel(), "text17", "50\n");
    type_into(panel(), "text29", "12");
    dialogs.ok("'장' 란에는 한 자리");
    save();
    // Typed without going to the box first: the refusal has left the focus there with the old text
    // selected, so 1 replaces 12.
    type("1");
    dialogs.yes("예정 등록").ok("99번까지");
    save();
    EXPECT_EQ(boxes({"text29"}), "1");
    EXPECT_EQ(plans({CODE, REMK}), L{"99|"});
}

TEST_P(PlanEntry, ANewPlanThatTheServerRefusesIsReportedAndKeepsWhatWasTyped) {
    start();
    type_into(panel(), "text32", "야간");
    // Reading the highest number, the insert and the commit are refused in turn. None of them may
    // leave a row behind, which is why the save that succeeds still gets number 1.
    for (const char* statement : {"SELECT MAX(CODE)", "INSERT", "COMMIT"}) {
        const FailingStatement refused(station().nhnd, 1, statement);
        dialogs.yes("예정 등록").error("서버가 거절");
        save();
        // Makes sure that the refusal really happened, and not some other error.
        EXPECT_TRUE(refused.has_failed()) << statement;
    }
    EXPECT_EQ(boxes({"text1", "text32"}), "예정 입력|야간");
    EXPECT_EQ(plans({CODE}), L{});
    dialogs.yes("예정 등록").no("계속합니까?");
    save();
    EXPECT_EQ(plans({CODE, REMK}), L{"1|야간"});
}

// Day and number are the same as those of the loaded plan, but the row is a different one. The
// save must tell them apart, or the typed text would land in 한울건설's plan.
TEST_P(PlanEntry, AnEditNeverGoesIntoAnotherPlanThatHasTakenItsNumber) {
    load_plan_4();
    type_into(panel(), "text32", "야간");
    plant.shipping.execute("DELETE FROM yejung");
    plant.shipping.execute(
        "INSERT INTO yejung (DATE, CODE, SCODE, SAHO) VALUES ('2026-03-05', 4, '100001', '한울건설')");
    dialogs.yes("수정 등록").ok("작업일자에 없습니다");
    save();
    EXPECT_EQ(plans({SAHO, REMK}), L{"한울건설|"});
    EXPECT_EQ(boxes({"text19", "text32"}), "새솔시청|야간");

    dialogs.ok("예정 수정 입니다.");
    type_into(panel(), "text17", "4\n");
    EXPECT_EQ(boxes({"text19"}), "한울건설");
}

// Numbers 11 to 98 are free, yet a new plan goes after the highest, 99, and so is refused.
TEST_P(PlanEntry, AFullDayRefusesANewPlanAndLoadsNoOtherInItsPlace) {
    plant.shipping.execute("INSERT INTO yejung (DATE, CODE) VALUES ('2026-03-05', 10), ('2026-03-05', 99)");
    start();
    type("\n");
    dialogs.yes("예정 등록").ok("99번까지");
    save();
    EXPECT_EQ(plans({CODE}), (L{"10", "99"}));
}

ON_BOTH_DATABASES(PlanEntry);

struct PlanBoxesTest : testing::Test, PlanDesk {};

TEST_F(PlanBoxesTest, ALookUpOpensItsChooserOnceUnlessOneRowMatches) {
    start();
    dialogs.form("ger", [](QWidget& form) {
        click_cell(find<Grid>(&form, "grid1"), 1, 0);
        press(Qt::Key_Return);
    });
    // 1 begins both 100001 and 100002, so the chooser opens; its second row is taken.
    type("\n1\t");
    EXPECT_EQ((L{boxes({"text18", "text19"}), focused()}), (L{"100002|가람토건", "text20"}));
    dialogs.form("hyun", [](QWidget& form) {
        focus(find(&form, "grid1"));
        press(Qt::Key_Return);
    });
    type("0001\n"); // Another customer's site.
    EXPECT_EQ(boxes({"text20", "text21", "text35"}), "0003|물류센터|555-3");
    EXPECT_EQ(form()->messages.last(), "주문번호 지움");

    // A site brings its owner, and one without an owner brings nobody.
    type_into(panel(), "text18", "\t0004\n");
    EXPECT_EQ(boxes({"text18", "text21"}), "|빈터");
    // Site 0002 then brings customer 200001, and the order number typed before is cleared with the
    // change.
    type_into(panel(), "text39", "77");
    type_into(panel(), "text20", "0002\n");
    EXPECT_EQ(boxes({"text18", "text19", "text39"}), "200001|새솔시청|");

    dialogs.form("bhap", take_current);
    type_into(panel(), "text24", "\t");
    EXPECT_EQ((L{boxes({"text24", "txtHonhwa"}), focused()}), (L{"1001|AE제", "text26"}));

    click(find(panel(), "command1"));
    EXPECT_TRUE(form()->work->is_on() && !panel()->isVisible());
    EXPECT_EQ((L{boxes({"text18"}), focused()}), (L{"", "grid3"}));
}

// A code is compared over the length of the shorter one. 10000 is a customer itself but also
// begins 100001, and 100001 is begun by 10000, so each of them matches more than one row and opens
// the chooser, even though it exists exactly as typed. 10019 has a single match, 1001, which is
// taken without asking.
TEST_F(PlanBoxesTest, ACodeAgreesWithAnotherAsFarAsTheShorterOfTheTwoReaches) {
    plant.sales.execute("INSERT INTO vrel110 (D11_CODE, D11_CNAME) VALUES ('10000', '한울')");
    start();
    // Either code begins the other.
    for (const char* typed : {"10000", "100001"}) {
        int opened = 0;
        dialogs.form("ger", [&](QWidget&) {
            ++opened;
            press(Qt::Key_Escape);
        });
        type_into(panel(), "text18", QString(typed) + "\n");
        EXPECT_EQ(opened, 1) << typed;
    }
    type_into(panel(), "text18", "200001\n");
    type_into(panel(), "text24", "10019\n"); // Only 1001 begins it.
    EXPECT_EQ(boxes({"text18", "text19", "text24", "text25"}), "200001|새솔시청|1001|25-024-15");
}

TEST_F(PlanBoxesTest, EscOnAChooserChangesNeitherTheBoxesNorTheCarriedCodes) {
    plant.shipping.execute("INSERT INTO HONHWA (hNO, HONHWA) VALUES ('01', '감수제')");
    start();
    const auto escape = [](QWidget&) { press(Qt::Key_Escape); };
    // 2 and 0002 each match one row, so no chooser opens on the way.
    type("\n2\n0002\n\n");
    dialogs.form("honhwa", escape);
    click(find(panel(), "txtHonhwa"), Click::Double);
    click(find(panel(), "text22"));
    dialogs.form("gol", escape);
    type("\n"); // In the empty aggregate box.
    EXPECT_EQ(focused(), "text22");
    dialogs.form("siment", escape);
    type("\t\n");
    EXPECT_EQ((L{boxes({"text22", "text23", "txtHonhwa"}), focused()}), (L{"||", "text23"}));
    // Mix 2001 brings its own admixture text, 감수제, which the stored row shows at the end.
    type_into(panel(), "text24", "2001\n");

    // Esc takes no customer either: the code goes back to the one whose names the boxes show, whether the operator
    // stays in the box after Enter or has left it by Tab.
    dialogs.form("ger", escape);
    type_into(panel(), "text18", "1\n");
    EXPECT_EQ((L{boxes({"text18", "text19", "text20", "text21"}), focused()}),
              (L{"200001|새솔시청|0002|새솔로", "text18"}));
    dialogs.form("ger", escape);
    type_into(panel(), "text18", "1\t");
    EXPECT_EQ(boxes({"text18", "text19"}), "200001|새솔시청");
    dialogs.form("bhap", escape);
    type_into(panel(), "text24", "\t");
    EXPECT_EQ(boxes({"text24"}), "2001");

    dialogs.yes("예정 등록 합니까?").no("예정 작업을 계속합니까?");
    save();
    // The names and the codes and percentages that no box shows must all be empty or 0, as Esc was
    // pressed on both choosers.
    EXPECT_EQ(plans({SCODE, SAHO, GOL, GNO, SIMEN, SNO, FLY, SLAG, HONHWA}), L{"200001|새솔시청|||||0|0|감수제"});
}

TEST_F(PlanBoxesTest, TheOfficeStationSaysThatItHasSaved) {
    running.emplace(plant, Role::Status);
    click(find(form(), "Check4"));
    dialogs.yes("예정 등록 합니까?").yes("계속합니까?");
    save();
    EXPECT_EQ(form()->messages.last(), "예정등록작업 완료");
}

// The letter is dropped and the digits 0305010 are split as 030, 50 and 10, giving 0.30, 5.0 and
// 1.0. With the switch at 0 nothing can be typed and the text stays empty.
TEST_F(PlanBoxesTest, TheChlorideTextTakesDigitsOnlyOrNothing) {
    start();
    type_into(panel(), "text16", "1\n0a305010\n");
    EXPECT_EQ(boxes({"text31"}), "염화 물량 : 0.30 ㎏/㎥이하 공  기  량 : 5.0±1.0 %");
    type_into(panel(), "text16", "0\nabc1\n");
    EXPECT_EQ(boxes({"text31"}), "");
}

TEST_F(PlanBoxesTest, TheOrderPanelHandsOverItsCurrentOrder) {
    using namespace jumun;
    start();
    Cursor list({scode, deli_ymd, deli_seq, tasul_cd, tasul_nm, BHAP, YE});
    list.append(
        list.blank_row().set(scode, "100001").set(deli_ymd, QDate(2026, 3, 6)).set(deli_seq, 7).set(tasul_nm, "3층"));
    list.go_first();
    auto* orders = find<OrderPanel>(form(), "주문1");
    EXPECT_FALSE(orders->isVisible());
    orders->set_list(list);
    EXPECT_EQ(find<Grid>(orders, "Grid1")->column_count(), 6);
    // Command2 hands over the current order, whose sequence is 7; Command1 leaves 0, which means
    // no order. Both hide the panel and return the focus to the save button.
    for (const auto& [button, sequence] : {std::pair{"Command1", 0}, {"Command2", 7}}) {
        orders->show();
        save_picture(orders, "주문1");
        click(find(orders, button));
        EXPECT_EQ(station().pending_order.ii_seq, sequence);
        EXPECT_FALSE(orders->isVisible());
        EXPECT_EQ(focused(), "command2");
    }
    EXPECT_EQ(boxes({"text43"}), "3층");
    // The grid lives on in the running form, while list ends with this function. It has to let go
    // of the cursor first.
    find<Grid>(orders, "Grid1")->unbind();
}

} // namespace
} // namespace remicon
