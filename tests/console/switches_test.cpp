/*
 * Checks the console's settings and side functions: which controls the configuration shows, the
 * link and print switches, the working date, water trips and the renumbering of plans. Each test
 * starts a console on a test plant, works it by keys and clicks, and compares the captions, the
 * tables and what reached the panel or the printer. Boxes and forms are scripted before the click
 * that opens them, and a form's callback works it while it is open.
 */
#include "console_desk.h"
#include "platform/text/codepage.h"

namespace remicon {
namespace {

using L = QStringList;

class Switches : public testing::Test, public ConsoleDesk {
protected:
    bool is_shown(const QString& name) { return find(form(), name)->isVisible(); }
    // Only the last three digits are typed, 234 for 1234, while both boxes must show the full
    // number, so the console has to find the truck itself.
    void register_water(const QString& truck) {
        type_into(form(), "Text22", truck.right(3) + "\n");
        dialogs.yes(truck + "차량을 물차로 등록 합니다.").ok(truck + "호 차량을 물차로 등록하였습니다.");
        click(find(form(), "cmd물차1"));
    }
    L water_trips() {
        using namespace wator;
        // The condition is true for every row and is there to carry the ORDER BY, which keeps the
        // result in a fixed order for comparison.
        return lines_of(plant.shipping.fetch(table(), "1 = 1 ORDER BY CONO"),
                        {CONO, wTime, CNO, NAME, CODE, SAHO, BHAP, BNO});
    }
};

TEST_F(Switches, TheConfigurationDecidesWhatIsShown) {
    const TestPanel second(plant, 2);
    const L controls{"Optiongroup1", "Optiongroup2", "text2", "text5", "text7", "text6"};
    // Each digit of the last string stands for the control at the same place in controls: 101010
    // shows Optiongroup1, text2 and text7 and hides the other three.
    for (const auto& [lines, units, expected] :
         {std::tuple{"11", "2", "111111"}, {"11", "1", "101010"}, {"01", "2", "011111"}, {"10", "0", "100000"}}) {
        plant.configure(1, lines);
        plant.configure(5, units);
        start();
        QString seen;
        for (const QString& name : controls)
            seen += is_shown(name) ? "1" : "0";
        EXPECT_EQ(seen, expected);
        EXPECT_FALSE(is_shown("List2") || is_shown("Text30"));
        EXPECT_EQ(console->window().size(), QSize(1020, 715));
        save_picture(form(), QString("zarvo_%1_units_lines_%2").arg(units, lines));
    }
    // The console is still that of the last round, with 0 units, so the click brings a message and
    // the caption does not turn to 연결안함.
    click(find(form(), "Optiongroup1"));
    EXPECT_EQ((L{box("text27"), box("Optiongroup1")}), (L{"통신 사용 안함!", "판넬연결"}));
}

TEST_F(Switches, TheLinkAndPrintSwitchesShowWhatTheyHold) {
    start();
    click(find(form(), "Optiongroup1"));
    EXPECT_EQ((L{box("Optiongroup1"), box("text33"), focused()}), (L{"연결안함", "1호기 판넬 연결 끊음!", "grid3"}));
    click(find(form(), "Optiongroup1"));
    // Two short frames, one per click: start byte, 82, end byte for switching off, then the same
    // with 81 for switching on again.
    EXPECT_EQ(panel->frame(8).toHex(), "0238320302383103");

    EXPECT_EQ(box("Optiongroup3"), "인쇄 함");
    dialogs.form("rview_name", [&](QWidget& reports) {
        dialogs.yes("미리보기로 설정하시겠습니가?");
        click(find(&reports, "approval"), Click::Right);
        dialogs.yes("일보 확인을 종료하시겠습니까?");
        click(find(&reports, "quit"));
    });
    click(find(form(), "Command10"));
    EXPECT_EQ(box("Optiongroup3"), "인쇄안함");
    enter_order("34");
    panel->start_load();
    EXPECT_EQ(printed(plant), L{});
    click(find(form(), "Optiongroup3"));
    // Two blanks here, but one in the caption after the start; the comparison is exact, so both
    // spellings have to stay.
    EXPECT_EQ(box("Optiongroup3"), "인쇄  함");
}

TEST_F(Switches, TheHeaderTheDesignatedItemsAndThePrinterModeReachTheNextTicket) {
    start();
    type_into(form(), "text12", "박출하\n");
    dialogs.form("지정", [&](QWidget& items) {
        type("한울시멘트\n가람석산");
        // Escape must not close this form, and the main form stays disabled until Command1 is
        // clicked.
        press(Qt::Key_Escape);
        EXPECT_TRUE(items.isVisible() && !form()->isEnabled());
        save_picture(&items, "지정사항");
        click(find(&items, "Command1"));
    });
    click(find(form(), "Command13"));
    dialogs.form("browse", [](QWidget&) {
        press(Qt::Key_End);
        type("DOS\n");
        press(Qt::Key_Escape);
    });
    click(find(form(), "text7"), Click::Right);

    form()->focus_plans();
    enter_order("34");
    panel->start_load();
    const QString ticket = from_codepage(read_file(plant.folder().path("lpt1.txt")));
    for (const char* text : {"박출하", "시멘트: 한울시멘트", "굵은골재: 가람석산"})
        EXPECT_THAT(ticket, Says(text));
}

TEST_F(Switches, ADateChangeShowsThatDayAndAFailedOneKeepsTheOld) {
    plant.shipping.execute("INSERT INTO yejung (DATE, CODE, YE) VALUES ('2024-02-29', 1, 77)");
    start();
    type_into(form(), "txtWorkDate", "20240301\n");
    EXPECT_EQ(plans()->model()->rowCount(), 0);
    // One day back from 1 March 2024 is the leap day with the plan of 77.00. The 29 February typed
    // next is no date in 2023 and must change nothing.
    click(find(form(), "Command11"));
    EXPECT_EQ((L{box("txtWorkDate"), box("text1"), focused()}), (L{"2024.02.29 자료보기", "77.00", "grid3"}));
    type_into(form(), "txtWorkDate", "20230229\n");
    EXPECT_EQ(box("txtWorkDate"), "2024.02.29 자료보기");

    const FailingStatement fault(station().nhnd, 1, "FROM yejung");
    dialogs.error("서버가 거절");
    click(find(form(), "Command5"));
    EXPECT_EQ(station().yydate, QDate(2024, 2, 29));
    EXPECT_EQ(shown_rows(plans(), {9}), L{"77.00"});
}

TEST_F(Switches, WaterTripsAreRegisteredCorrectedAndDeleted) {
    start();
    dialogs.ok("차량번호를 입력하시기 바랍니다.");
    click(find(form(), "cmd물차1"));
    register_water("5678");
    form()->entry_row(1).reset();
    register_water("1234");
    EXPECT_EQ(water_trips(),
              (L{"1|0930|5678|박기사|1|한울건설|25-024-15|1", "2|0930|1234|김기사|1|한울건설|25-024-15|1"}));
    EXPECT_EQ(box("Text22"), "");
    // As the check form used to leave a row that it was never given a truck for.
    plant.shipping.execute("INSERT INTO wator (wDate, CONO, CNO) VALUES (?, 3, '')", {station().yydate});

    dialogs.form("물차현황", [&](QWidget& list) {
        auto* grid = find<Grid>(&list, "Grid1");
        save_picture(&list, "wator");
        // Trip 3 is in the table but has no truck, so the list leaves it out.
        EXPECT_EQ(shown_rows(grid, {0}), (L{"2", "1"}));
        click_header(grid, 0);
        dialogs.yes("1234 호 (김기사)\n\n물차정보를 지우시겠습니까?");
        click(find(&list, "Command2"));
        dialogs.ok("차번은 숫자 4자리로 입력해 주십시오.");
        type("\n0705\nxyz9\n");
        EXPECT_EQ(shown_rows(grid, {1, 2}), L{"0705|5678"});
        EXPECT_EQ(grid->current_column(), 2);
        // No Enter follows, so the button has to take over the number still being typed.
        type("9012");
        click(find(&list, "Command1"));
    });
    click(find(form(), "cmdWator"));
    EXPECT_EQ(water_trips(), (L{"1|0705|9012|박기사|1|한울건설|25-024-15|1", "3||||0|||"}));
}

TEST_F(Switches, ARenumberedPlanTakesItsTicketsWaterTripsAndOrdersAlong) {
    start();
    enter_order("34");
    enter_order("56");
    panel->start_load();
    register_water("9012");
    for (const auto& [typed, refusal] : {std::pair{"", "1부터 99"}, {"2", "이미 있는"}, {"7", ""}}) {
        click(find(form(), "Command7"), Click::Right);
        press(Qt::Key_Backspace);
        // An empty refusal marks the round that is accepted, where no box may be scripted.
        if (*refusal)
            dialogs.ok(refusal);
        type(typed + QString("\n"));
    }
    EXPECT_EQ((L{box("Text8"), focused()}), (L{"7", "grid3"}));
    panel->start_load();
    EXPECT_EQ(tickets(), (L{"1|7|1234|6.00", "2|7|5678|6.00"}));
    // Two loads of 6.00 make 12.00 and leave 18.00 of the 30.00 planned; the second was queued
    // under number 1 and ticketed under 7.
    EXPECT_EQ(plan_totals(7), "2|12.00|18.00");
    EXPECT_THAT(water_trips().first(), Says("|7|"));
}

TEST_F(Switches, RenumberingAPlanWithoutANumberLeavesTheFreeSlotsFree) {
    plant.shipping.execute("UPDATE yejung SET CODE = 0 WHERE CODE = 1");
    start();
    click(find(form(), "Command7"), Click::Right);
    type("7\n");
    EXPECT_EQ(plan_totals(7), "0|0.00|30.00");
    // Renumbering from 0 must not turn slots that hold no order into orders for plan 7.
    EXPECT_EQ(queued(1) + queued(2), L{});
}

} // namespace
} // namespace remicon
