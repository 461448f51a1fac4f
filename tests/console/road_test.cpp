/*
 * Follows loads from the queued order through the panel's reports to the stored and printed
 * ticket, and through the cases in which a ticket is refused, fails or is interrupted. Orders are
 * typed into the console, the test panel reports batches, and the tests compare the server's
 * tables, the queue, the frames sent to the panel, the message line and the day log. Expected
 * dialogs are registered before the step that opens them, and slower results are waited for. Road
 * and Jobs run on both databases, Reports on the desk's default one.
 */
#include "console_desk.h"
#include "plans/plan_rules.h"
#include "plans/plan_store.h"
#include "platform/text/codepage.h"
#include "status/ui/status_form.h"

#include <QProcess>
#include <QTest>

namespace remicon {
namespace {

using namespace songjang;
using L = QStringList;

class Road : public OnBothDatabases, public ConsoleDesk {
protected:
    Road() : ConsoleDesk(GetParam()) {}
};
ON_BOTH_DATABASES(Road);

TEST_P(Road, ALoadGoesFromThePlanRowThroughThePanelToThePrintedTicket) {
    start();
    EXPECT_EQ(panel->unread(), "") << "nothing is sent at start";
    enter_order("34");
    // A queued order takes 43 characters, the first from position 1 and the second from 44. Within
    // a row come the row number, the mix 1001, the quantity 00600 for 6.00, the truck and the
    // site. So position 11 is the first row's mix, 20 its truck and 54 the second row's mix, as
    // the other tests read them.
    EXPECT_EQ(panel->frame().mid(1, 43), "00000000011001006001234SITE A            00");
    EXPECT_EQ(box("text33"), "  1호기 생산 대기중!!");
    enter_order("56");
    EXPECT_EQ(panel->frame().mid(44, 23), "00000000021001006005678");

    // The other station has been at the plan and the numbers since the console read them.
    plant.shipping.execute("UPDATE yejung SET YE = 36, CH = 3, NUGE = 1 WHERE CODE = 1");
    // Ticket 57 makes the next number 58, and the plan changed above starts from one truck and 3
    // shipped. The load of 6.00 must be added to these server values, not to what the console read
    // at start: truck 2, 3 + 6 = 9.00 shipped, 36 - 9 = 27.00 left.
    plant.shipping.execute(
        "INSERT INTO songjang (DATE, CONO, CODE, CNO, NUGE1, LUBE, BNO) VALUES ('2026-03-05', 57, 1, '9012', 1, 3, '1')");
    panel->paced_report(TestPanel::status(1, 2, '1'));

    EXPECT_EQ(
        tickets({CONO, 법인코드, SAHO, BHAP, GOL, ORDER_NO, TIME, CNO, NAME, LUBE, NUGE1, NUGE2, BNO, MOLTAL}).last(),
        "58|1|한울건설|25-024-15|부순골재|A1|0940|1234|김기사|6.00|2|9.00|1|1");
    EXPECT_EQ(plan_totals(1), "2|9.00|27.00");
    EXPECT_EQ(line_of(station().song_prt.first(), {CONO, print_buffer::F_CARNO}), "58|9012");
    EXPECT_THAT(last_printed_text(plant), Says("No.58"));
    // Once ticketed, the load leaves the queue, and the panel is sent a new frame in which 5678
    // has moved up to the first row.
    EXPECT_EQ(panel->frame().mid(1, 23), "00000000011001006005678");
    EXPECT_EQ(queued(), L{"5678"});
    EXPECT_EQ(shown_rows(plans(), {0, 10, 11, 12, 13}).first(), "1|9.00|27.00|2|0940");
    EXPECT_EQ((L{box("text1"), box("text2"), box("text3"), box("text4"), box("text27")}),
              (L{"50.25", "9.00", "41.25", "2", "1배치 계량중!"}));
    EXPECT_EQ(shown_rows(find<Grid>(form(), "grid2")), L{"1234|김기사|1|1|0|0|0"});
    EXPECT_THAT(day_log(plant), Says("  event 1 rcv:" + TestPanel::status(1, 2, '1') + "->\r\n"));

    // Later batches and the end of production change the message line but issue nothing. The
    // ticket belongs to the first batch, so the list below holds two tickets for two loads begun.
    panel->paced_report(TestPanel::status(2, 3, '1'));
    EXPECT_EQ(box("text27"), "2배치 계량중!");
    panel->paced_report(TestPanel::status(2, 2, '2'));
    EXPECT_EQ(box("text27"), "다음차 생산가능!");
    panel->start_load();
    panel->start_load(); // With nothing queued.
    EXPECT_EQ(tickets().mid(1), (L{"58|1|1234|6.00", "59|1|5678|6.00"}));
    EXPECT_EQ(station().song_prt.first()[print_buffer::CARNUM], "Y");
    EXPECT_EQ(panel->unread(), "");
}

TEST_P(Road, WhicheverStatementFailsThereIsAWholeTicketOrTheDispatcherIsTold) {
    start();
    int stored = 0, lost = 0;
    // Each pass makes a later statement fail. The pass in which none fails is the last, so the
    // loop covers the whole issue without knowing how many statements it takes.
    for (int nth = 1;; ++nth) {
        enter_order("34");
        enter_order("56");
        panel->unread();
        // Set up after both orders are queued, so that the count begins with the load's own work.
        const FailingStatement fault(station().nhnd, nth);
        bool has_ticket = false;
        // Which notices come depends on the statement, and is known once the report is done.
        QObject once;
        // The dialogs must be registered before they open, but which ones come is known only once
        // the outcome is. The queue's change falls in between: when one order is left, the first
        // has been taken off. The receiver lives for one pass, like the locals that the handler
        // refers to.
        form()->dispatch().unit(1).queue.changed.on(&once, [&] {
            if (queued().size() != 1)
                return;
            // One ticket more than the earlier passes stored means that this load has its ticket.
            // A statement that fails and still leaves a ticket brings just the server's error; one
            // that costs the ticket also brings the notice naming plan, truck and quantity.
            has_ticket = tickets().size() > stored;
            if (!has_ticket)
                dialogs.ok("예정 1번, 차량 1234, 6.00㎥");
            if (fault.has_failed())
                dialogs.error("서버가 거절");
        });
        panel->start_load();
        ASSERT_TRUE(wait_until([&] { return dialogs.all_seen(); }));
        ++(has_ticket ? stored : lost);

        // Whatever failed, the panel must be given the next truck, because the first one is
        // already being batched.
        EXPECT_EQ(panel->frame().mid(20, 4), "5678") << "statement " << nth;
        expect_stored_or_named(1, stored, lost, 30);
        if (!fault.has_failed())
            break;
    }
    // Shows that the failures really reached the issue. If the fault never took effect, the loop
    // would end after its first pass with nothing lost.
    EXPECT_GE(lost, 5);
}

class Jobs : public OnBothDatabases {};
ON_BOTH_DATABASES(Jobs);

// A plan is known by its day and number, and a deleted plan's number is given to the next one.
TEST_P(Jobs, ALoadIsTicketedOnlyToTheJobThatItWasQueuedFor) {
    // Deletes plan 1 from an office station and stores another customer's plan, which gets the
    // number 1 again. The queued load then points at a number that exists but means another job.
    // The inner block closes the office before the console's window is made active again for the
    // key presses that follow.
    const auto reuse_plan_1 = [](ConsoleDesk& desk) {
        {
            Running<> office(desk.plant, Role::Status);
            delete_plan(office.station(), desk.plant.shipping.fetch(yejung::table(), "CODE = 1").front());
            Row entered(yejung::table().structure);
            entered.set(yejung::SAHO, "가람토건").set(yejung::HYUN, "물류센터").set(yejung::BCODE, "2001");
            EXPECT_EQ(store_new_plan(office.station(), entered.set(yejung::YE, 20)).value()[yejung::CODE], 1);
        }
        desk.form()->window()->activateWindow();
    };
    // Both the text expected in the notice and the mark by which the end of the test chooses the
    // steps to follow.
    constexpr char office_puts_in_a_plan[] =
        "송장은 지시한 거래처, 현장, 규격의 예정으로 발행합니다. 예정 목록에 한울건설 / SITE A, 규격 25-024-15의 "
        "예정이 없으니 사무실에 넣어 달라고 합니다. 넣었으면 예정 목록에서 Shift+Tab 두 번, Space로 예정작업을 "
        "체크하고, 예정 패널의 No 칸에서 Shift+Tab 두 번, Space로 체크를 풀면 예정 목록에 나옵니다.\n\n송장만 "
        "발행하는 순서:\n1. 예정 목록에서 그 예정의 줄을";
    // Each case changes the meaning of plan 1 for a load already ordered. The load then comes
    // either by a panel report or by an order with no production, and the last field is the grid
    // row to choose when the ticket is made good.
    const struct {
        const char* fault;
        bool from_the_panel;
        std::function<void(ConsoleDesk&)> make;
        const char* other_job;
        const char* plan_shown; ///< By the plan grid afterwards.
        const char* first;      ///< What the notice says to do before the ticket.
        const char* plan_to_choose;
    } cases[] = {
        {"the office gives plan 1's number to another job", true, reuse_plan_1,
         "2026.03.05 예정 1번은 지금 다른 작업입니다: 가람토건 / 물류센터", "가람토건", office_puts_in_a_plan,
         "2|한울건설"},
        {"the same, while the question of a load with no production is open", false, reuse_plan_1,
         "2026.03.05 예정 1번은 지금 다른 작업입니다: 가람토건 / 물류센터", "가람토건", office_puts_in_a_plan,
         "2|한울건설"},
        // The day before had a plan 1 of the same customer and site.
        {"the dispatcher looks at the day before", true,
         [](ConsoleDesk& desk) { type_into(desk.form(), "txtWorkDate", "20260304\n"); },
         "2026.03.05 작업인데 보고 있는 날짜가 2026.03.04입니다, 2026.03.04 예정 1번은 한울건설 / SITE A", "한울건설",
         "송장은 지시한 거래처, 현장, 규격의 예정으로 발행합니다. 먼저 예정 목록에서 Shift+Tab 네 번으로 왼쪽 위 날짜 "
         "칸에 가서 20260305, Enter를 눌러 날짜를 2026.03.05(으)로 돌립니다.\n\n송장만 발행하는 순서:\n1. 예정 "
         "목록에서 예정 1번의 줄을",
         "1|한울건설"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.fault);
        ConsoleDesk desk(GetParam());
        // Leaves plan 1 as the day's only one, so that after its deletion the next plan stored
        // gets the number 1.
        desk.plant.shipping.execute("DELETE FROM yejung WHERE CODE > 1");
        // Same number, customer and site on the day before: for the third case the date alone
        // tells the two jobs apart.
        desk.plant.shipping.execute("INSERT INTO yejung (DATE, CODE, SCODE, SAHO, HCODE, HYUN, BCODE, YE, JAN) VALUES "
                                    "('2026-03-04', 1, '100001', '한울건설', '0001', 'SITE A', '1001', 12, 12)");
        desk.start();
        const auto expect_notice = [&] {
            desk.dialogs.ok("예정 1번, 차량 1234, 6.00㎥\n한울건설 / SITE A", [&](QMessageBox& notice) {
                EXPECT_THAT(notice.text(), Says(each.other_job));
                EXPECT_THAT(notice.text(), Says(each.first));
                EXPECT_THAT(notice.text(), Says("3. 차번 칸에 1234, Enter, 그 오른쪽 시간 칸에 0930(배치한 시각), "));
            });
        };
        if (each.from_the_panel) {
            desk.enter_order("34");
            desk.enter_order("56");
            each.make(desk);
            expect_notice();
            desk.panel->unread();
            desk.panel->start_load();
            EXPECT_EQ(desk.panel->frame().mid(20, 4), "5678");
        } else {
            // A production of 0 makes this a ticket with no load for the panel. The change is made
            // while the question is open, between the console's first look at the plan and the
            // issue.
            type_into(desk.form(), "Text21", "0\n34\n");
            desk.dialogs.yes("1번 판넬로", [&](QMessageBox&) { each.make(desk); }); // Before, it is refused.
            expect_notice();
            type_into(desk.form(), "Text23", "\n");
        }
        EXPECT_TRUE(wait_until([&] { return desk.dialogs.all_seen(); }));
        EXPECT_EQ(desk.tickets(), L{});
        // The other job must not be charged either: no plan has gained a truck or a shipped
        // quantity.
        EXPECT_EQ(lines_of(desk.plant.shipping.fetch(yejung::table(), "NUGE > 0 OR CH <> 0"), {yejung::CODE}), L{});
        EXPECT_EQ(desk.queued(), each.from_the_panel ? L{"5678"} : L{});
        EXPECT_EQ(lines_of(desk.station().chul_yejung.select(), {yejung::CODE, yejung::SAHO}),
                  L{QString("1|") + each.plan_shown});
        EXPECT_THAT(day_log(desk.plant),
                    Says(to_codepage(QString("송장 없음: 예정 1번, 차량 1234, 6.00㎥ - ") + each.other_job)));

        // As the notice says, word for word.
        desk.plant.clock.time.setTime(QTime(9, 50));
        // Compares addresses, not text. This holds because the cases point at this very array; a
        // case with its own copy of the words would take the other branch.
        if (each.first == office_puts_in_a_plan) {
            {
                Running<> office(desk.plant, Role::Status);
                Row entered(yejung::table().structure);
                entered.set(yejung::SCODE, "100001").set(yejung::SAHO, "한울건설").set(yejung::HCODE, "0001");
                entered.set(yejung::HYUN, "SITE A").set(yejung::BCODE, "1001").set(yejung::BHAP, "25-024-15");
                EXPECT_EQ(store_new_plan(office.station(), entered.set(yejung::YE, 6)).value()[yejung::CODE], 2);
            }
            desk.form()->window()->activateWindow();
            click_cell(desk.plans(), 0, PlanGrid::Customer);
            for (int twice = 0; twice < 2; ++twice) { // Ticked, then unticked from the plan panel's No box.
                press(Qt::Key_Tab, Qt::ShiftModifier);
                press(Qt::Key_Tab, Qt::ShiftModifier);
                press(Qt::Key_Space);
            }
        } else {
            click_cell(desk.plans(), 0, PlanGrid::Customer);
            for (int times = 0; times < 4; ++times)
                press(Qt::Key_Tab, Qt::ShiftModifier);
            type("20260305\n");
        }
        // The row is looked up by number and customer together, since the number alone is what
        // misled before. indexOf gives -1 if the plan is not listed, hence the check before the
        // click.
        const int row = shown_rows(desk.plans(), {PlanGrid::No, PlanGrid::Customer}).indexOf(each.plan_to_choose);
        ASSERT_GE(row, 0);
        click_cell(desk.plans(), row, PlanGrid::No);
        desk.enter_ticket_only("6.00", "1234", "0930");
        // The expected plan number is cut from the chosen row: "2|한울건설" gives 2.
        EXPECT_EQ(desk.tickets({CODE, CNO, SAHO, HYUN, BHAP, LUBE, TIME}),
                  L{QString(each.plan_to_choose).section(u'|', 0, 0) + "|1234|한울건설|SITE A|25-024-15|6.00|0930"});
    }
}

// A ticket only goes to no panel, so the mix that it carries is only what the row held before the console read the
// office's change: nothing was batched with it, and its notice leads to the plan as it is.
TEST_P(Jobs, ATicketOnlyFromARowThatHeldAnOldMixIsLedToThePlanAsItIsNow) {
    ConsoleDesk desk(GetParam());
    desk.start();
    // Changed behind the console's back, after it has read its plans: the entry row still holds
    // 25-024-15.
    desk.plant.shipping.execute("UPDATE yejung SET BCODE = '2001', BHAP = '25-021-12' WHERE CODE = 1");
    type_into(desk.form(), "Text21", "0\n34\n");
    desk.dialogs.yes("1번 판넬로");
    desk.dialogs.ok(
        "1호기의 송장만 발행하는 지시(생산 0)의 송장을 발행하지 못했습니다.\n\n예정 1번, 차량 1234, 6.00㎥\n"
        "한울건설 / SITE A\n\n예정의 규격이 바뀌었습니다: 25-024-15 → 25-021-12.\n\n이 지시는 판넬에 가지 "
        "않았으니 규격 25-024-15은(는) 예정을 다시 읽기 전의 입력 줄에 있던 것입니다. 차에 실은 규격이 지금의 "
        "25-021-12이면 그대로, 아니면 사무실에 물은 뒤 발행합니다.\n\n송장만 발행하는 순서:\n1. 예정 "
        "목록에서 예정 1번(한울건설 / SITE A, 25-021-12)의 줄을");
    type_into(desk.form(), "Text23", "0930\n");
    EXPECT_TRUE(wait_until([&] { return desk.dialogs.all_seen(); }));
    EXPECT_EQ(desk.tickets(), L{});

    // As the notice says, word for word.
    click_cell(desk.plans(), 0, PlanGrid::No);
    // Choosing the plan again has filled the entry row with the mix of now, so the same entry
    // passes this time.
    desk.enter_ticket_only("6.00", "1234", "0930");
    EXPECT_EQ(desk.tickets({CODE, CNO, BCODE, BHAP, LUBE, TIME}), L{"1|1234|2001|25-021-12|6.00|0930"});
}

// A site calls for another grade from the next truck, and the office changes the plan's mix: the trucks already queued
// carry the old one.
TEST_P(Jobs, ALoadIsNeverTicketedWithAMixOtherThanTheOneItWasQueuedWith) {
    ConsoleDesk desk(GetParam());
    desk.plant.sales.execute("INSERT INTO vrel110 (D11_CODE, D11_CNAME) VALUES ('100001', '한울건설')");
    desk.plant.sales.execute("INSERT INTO vrel165 (D16_CODE, D16_CNAME, D11_CODE) VALUES ('0001', 'SITE A', '100001')");
    desk.start();
    desk.enter_order("34");
    desk.enter_order("56");
    {
        // The office works through its real form here, so the change takes the path of a plan
        // edited by hand: an existing number in the No box turns the entry into a correction.
        Running<StatusForm> office(desk.plant, Role::Status);
        click(find(office.form(), "check4"));
        QWidget* plan_panel = find(office.form(), "yej_input1");
        desk.dialogs.ok("예정 수정 입니다.");
        type_into(plan_panel, "text17", "1\n");
        type_into(plan_panel, "text24", "2001\n");
        EXPECT_EQ(shown(plan_panel, "text25"), "25-021-12");
        desk.dialogs.yes("수정 등록 합니까?").no("계속합니까?");
        click(find(plan_panel, "command2"));
        ASSERT_TRUE(desk.dialogs.all_seen());
    }
    desk.form()->window()->activateWindow();
    EXPECT_EQ(lines_of(desk.plant.shipping.fetch(yejung::table(), "CODE = 1"), {yejung::BCODE, yejung::BHAP}),
              L{"2001|25-021-12"});

    // Builds the whole notice. Only the truck and the time differ between the two loads, and the
    // steps it lists are the ones carried out further down.
    const auto notice = [](const QString& truck, const QString& time) {
        return "1호기에서 생산 중인 차의 송장을 발행하지 못했습니다.\n\n예정 1번, 차량 " + truck +
               ", 6.00㎥\n한울건설 / SITE A\n\n예정의 규격이 바뀌었습니다: 25-024-15 → 25-021-12.\n\n"
               "이 차는 지시한 규격 25-024-15(으)로 생산되었으니, 송장도 같은 거래처, 같은 현장의 그 규격 예정으로 "
               "발행합니다. 예정 목록에 한울건설 / SITE A, 규격 25-024-15의 예정이 없으니 사무실에 넣어 달라고 "
               "합니다. 넣었으면 예정 목록에서 Shift+Tab 두 번, Space로 예정작업을 체크하고, 예정 패널의 No 칸에서 "
               "Shift+Tab 두 번, Space로 체크를 풀면 예정 목록에 나옵니다.\n\n"
               "송장만 발행하는 순서:\n"
               "1. 예정 목록에서 그 예정의 줄을 누르거나 화살표로 고릅니다. 입력 줄의 예 칸과 현장명이 그 예정인지 "
               "봅니다(아니면 다른 줄로 옮겼다가 돌아옵니다).\n"
               "2. F5를 누르고 위쪽 화살표(↑)를 두 번 눌러 인쇄 칸에 6.00, Enter, 생산 칸에 0, Enter를 누릅니다.\n"
               "3. 차번 칸에 " +
               truck + ", Enter, 그 오른쪽 시간 칸에 " + time +
               "(배치한 시각), Enter를 누릅니다.\n"
               "4. \"1번 판넬로 생산지시를 전송 합니다.\"에 예로 답합니다. 판넬연결을 끈 때에는 \"송장을 인쇄 "
               "합니까?\"에도 예로 답합니다.\n"
               "판넬에는 가지 않고 송장만 " +
               time +
               " 시각으로 나옵니다. 인쇄, 생산, 시간 칸의 값은 남으니, 다음 차는 예정 목록에서 예정을 다시 고른 "
               "뒤 넣습니다.";
    };
    for (const auto& [truck, at] : {std::pair{"1234", QTime(9, 30)}, std::pair{"5678", QTime(9, 41)}}) {
        SCOPED_TRACE(truck); // Each queued load is told as it is batched.
        desk.plant.clock.time.setTime(at);
        // Other tests give ok() just a part of a message, so the handler compares the full text
        // itself. The clock is set first because the notice quotes the batching time, 9:30 as
        // 0930.
        desk.dialogs.ok(notice(truck, at.toString("hhmm")),
                        [&](QMessageBox& box) { EXPECT_EQ(box.text(), notice(truck, at.toString("hhmm"))); });
        desk.panel->start_load();
        EXPECT_TRUE(wait_until([&] { return desk.dialogs.all_seen(); }));
        EXPECT_EQ(desk.tickets(), L{});
        // A refused load leaves the plan's truck count, shipped and remaining quantities
        // untouched.
        EXPECT_EQ(desk.plan_totals(1), "0|0.00|30.00");
        EXPECT_THAT(day_log(desk.plant),
                    Says(to_codepage("송장 없음: 예정 " + QString("1번, 차량 ") + truck +
                                     ", 6.00㎥ - 예정의 규격이 바뀌었습니다: 25-024-15 → 25-021-12")));
    }
    EXPECT_EQ(desk.queued(), L{});
    EXPECT_EQ(shown_rows(desk.plans(), {PlanGrid::No, PlanGrid::Mix}).first(), "1|25-021-12")
        << "the grid has read the plan again";
    EXPECT_EQ((L{desk.box("Text8"), desk.box("Text16"), desk.box("Text19")}), (L{"1", "2001", "25-021-12"}))
        << "and so has the entry row";
    save_picture(desk.form(), "zarvo_mix_changed");

    // The next truck, typed straight into the truck box as after every load, goes out with the mix of now.
    desk.panel->unread();
    desk.enter_order("90");
    EXPECT_EQ(desk.panel->frame().mid(11, 4), "2001");

    // Done as the notices say, word for word: the office puts in a plan of that customer and site with the mix that
    // was batched, the dispatcher ticks 예정작업 and unticks it, chooses the plan and tickets each truck with no
    // production, at the time at which it was batched.
    {
        Running<> office(desk.plant, Role::Status);
        Row entered(yejung::table().structure);
        entered.set(yejung::SCODE, "100001").set(yejung::SAHO, "한울건설").set(yejung::HCODE, "0001");
        entered.set(yejung::HYUN, "SITE A")
            .set(yejung::BCODE, "1001")
            .set(yejung::BHAP, "25-024-15")
            .set(yejung::YE, 12);
        // The sample's three plans are still there, so the new one gets 4.
        EXPECT_EQ(store_new_plan(office.station(), entered).value()[yejung::CODE], 4);
    }
    desk.form()->window()->activateWindow();
    desk.plant.clock.time.setTime(QTime(9, 55));
    click_cell(desk.plans(), 0, PlanGrid::Customer);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "Check4");
    press(Qt::Key_Space);
    EXPECT_EQ(focused(), "text17") << "the plan panel's No box";
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Space);
    const int plan_4 = shown_rows(desk.plans(), {PlanGrid::No}).indexOf("4");
    ASSERT_GE(plan_4, 0);
    // The plan is chosen again before each truck, as the notice asks. The tickets carry 0930 and
    // 0941 although the clock stands at 9:55.
    for (const auto& [truck, time] : {std::pair{"1234", "0930"}, std::pair{"5678", "0941"}}) {
        click_cell(desk.plans(), plan_4, PlanGrid::No);
        desk.enter_ticket_only("6.00", truck, time);
    }
    EXPECT_EQ(desk.tickets({CONO, CODE, CNO, SAHO, HYUN, BHAP, LUBE, TIME}),
              (L{"1|4|1234|한울건설|SITE A|25-024-15|6.00|0930", "2|4|5678|한울건설|SITE A|25-024-15|6.00|0941"}));

    // A load queued now carries the new mix, also where the panel is sent another code on purpose.
    desk.panel->unread();
    click_cell(desk.plans(), 0, PlanGrid::No);
    press(Qt::Key_F5);
    // Overrides the code for the panel alone. The row sent holds 1001, while both tickets below
    // carry 2001, the plan's mix when the loads were queued.
    type_into(desk.form(), "Text16", "1001\n");
    type_into(desk.form(), "Text22", "90\n");
    desk.dialogs.yes("1번 판넬로");
    type_into(desk.form(), "Text23", "\n");
    EXPECT_EQ(desk.panel->frame().mid(54, 4), "1001") << "its second row";
    desk.panel->start_load();
    desk.panel->start_load();
    EXPECT_EQ(desk.tickets({CONO, CNO, BCODE, BHAP}).mid(2), (L{"3|9012|2001|25-021-12", "4|9012|2001|25-021-12"}));
}

class Reports : public testing::Test, public ConsoleDesk {};

TEST_F(Reports, NeverDisturbTheDispatcherAndAreHandledWhileAQuestionIsOpen) {
    start();
    enter_order("34");
    enter_order("56");
    press(Qt::Key_Down);
    press(Qt::Key_F5);
    // Left without Enter, so the dispatcher is in the middle of an entry when the report comes.
    // Focus, the typed text and the chosen plan must all survive the ticket and the refreshed
    // grids.
    type("90");
    panel->start_load();
    EXPECT_EQ((L{focused(), box("Text22"), box("Text8")}), (L{"Text22", "90", "2"}));
    EXPECT_EQ(plans()->currentIndex().row(), 1);

    // The second load is ticketed while the question about the third is open. The answer then
    // queues 9012 behind an already empty queue.
    dialogs.yes("1번 판넬로", [&](QMessageBox&) { panel->start_load(); });
    type("\n\n");
    EXPECT_EQ(tickets(), (L{"1|1|1234|6.00", "2|1|5678|6.00"}));
    EXPECT_EQ(queued(), L{"9012"});
}

TEST_F(Reports, ThatArriveWhileTheConsoleIsBusyStayApartAndInOrder) {
    start();
    enter_order("34");
    enter_order("56");
    // Two first batches with an end of production between them. The bytes pile up while the loop
    // is stopped and are read late, but must still count as three reports: run together or
    // reordered, they would not give two tickets.
    for (const QByteArray& piece :
         {TestPanel::status(1, 1, '1'), TestPanel::status(1, 1, '2'), TestPanel::status(1, 3, '1')}) {
        panel->send(piece, 0);
        QThread::msleep(600); // The console's event loop does not run meanwhile.
    }
    EXPECT_TRUE(wait_until([&] { return queued().isEmpty(); }));
    EXPECT_EQ(tickets().size(), 2);
}

TEST_F(Reports, HeldUpByAPreviewNeverHandThePanelALoadThatItHasBegun) {
    start();
    for (const char* truck : {"34", "56", "90"})
        enter_order(truck);
    panel->frame(3 * 136);
    plant.set_ini("devices", "printer", "preview");
    // The preview holds the first ticket's issue open. Meanwhile the second load's report reaches
    // the line, and the test waits for that before closing the form. The printer is set back
    // first, so that the second ticket opens no preview of its own.
    dialogs.form("preview", [&](QWidget&) {
        bool arrived = false;
        QObject listener;
        form()->dispatch().unit(1).line.received.on(&listener, [&](const Burst&) { arrived = true; });
        panel->send(TestPanel::status(1, 2, '1'), 0);
        EXPECT_TRUE(wait_until([&] { return arrived; }));
        plant.set_ini("devices", "printer", "printed");
        press(Qt::Key_Escape);
    });
    panel->start_load();
    EXPECT_TRUE(wait_until([&] { return queued() == L{"9012"}; }));
    EXPECT_EQ(tickets(), (L{"1|1|1234|6.00", "2|1|5678|6.00"}));
    // The frame read next already begins with 9012, and nothing follows it: 5678 was not offered
    // again once its report had arrived.
    EXPECT_EQ(panel->frame().mid(20, 4), "9012");
    EXPECT_EQ(panel->unread(), "");
}

TEST_F(Reports, AnOrderThatAKillLeftTicketedButQueuedIsPointedOut) {
    start();
    enter_order("34");
    Unit& unit = form()->dispatch().unit(1);
    // Issues the ticket but leaves the order in the queue, the state that a kill between the two
    // steps leaves. The restarted console has to find it by itself.
    form()->dispatch().issue_now(unit, unit.queue.id_at(1));
    start();
    EXPECT_THAT(box("text27"), Says("송장 1번은 이미 발행되었습니다"));
    EXPECT_THAT(box("text27"), Says("1번 생산지시를 삭제"));
}

TEST_F(Reports, ALoadWhosePlanIsGoneIsNamedAndAFailedPrintKeepsItsTicket) {
    start();
    enter_order("34");
    press(Qt::Key_Down);
    enter_order("56");
    plant.shipping.execute("DELETE FROM yejung WHERE CODE = 1");
    // With the layout gone, the second load's print fails after its ticket is stored. The first
    // load fails earlier, for want of its plan, and uses up no number: the ticket for 5678 is
    // number 1.
    QFile::remove(plant.folder().path("print/song10.json"));

    dialogs
        .ok("예정 1번, 차량 1234, 6.00㎥",
            [&](QMessageBox&) {
                EXPECT_THAT(box("text27"), Says("1 호기 송장 발행실패.   확인요."));
                panel->start_load(); // The unanswered notice holds nothing up.
            })
        .error("song10");
    panel->start_load();
    EXPECT_TRUE(wait_until([&] { return dialogs.all_seen(); }));
    EXPECT_EQ(tickets(), L{"1|2|5678|6.00"});
    EXPECT_THAT(box("text27"), Says("송장 1번 인쇄실패"));
    EXPECT_EQ(queued(), L{});
}

TEST_F(Reports, NoSlotIsTicketedTwiceAfterAKillAtAnyMomentOfTheIssue) {
    const QString file = plant.folder().path("madbf/ch_ip1.dbf");
    for (const bool committed : {true, false}) {
        start();
        enter_order("34");
        QByteArray at_commit;
        // The hook runs before each statement and reads the queue file when that statement is
        // COMMIT. For others it keeps the earlier copy, so that statements after the commit do not
        // replace it.
        station().nhnd.about_to_run.on(
            form(), [&](const QString& sql) { at_commit = sql == "COMMIT" ? read_file(file) : at_commit; });
        panel->start_load();
        console.reset();
        // The console has closed normally by now, so its queue file is overwritten with the copy.
        // Deleting the tickets then stands for a commit that never happened.
        write_file(file, at_commit); // The queue as a kill just before, or just after, the commit leaves it.
        if (!committed)
            plant.shipping.execute("DELETE FROM songjang");

        start();
        EXPECT_EQ(queued(), L{"1234"});
        EXPECT_EQ(box("text27").contains("송장 1번은 저장되었으나"), committed);
        // After a commit the load must keep the ticket it has; with none, it gets one now. Both
        // ways end in the same single ticket and an empty queue.
        panel->start_load();
        EXPECT_EQ(tickets(), L{"1|1|1234|6.00"});
        EXPECT_EQ(queued(), L{});
    }
}

TEST_F(Reports, NoiseHalfFramesAndALostLineChangeNothing) {
    start();
    enter_order("34");
    panel->report("   ");
    EXPECT_EQ(box("text27"), "1 호기 판넬에서 이상한 내용이 왔습니다.");
    // Cut at byte 12, the report arrives as two pieces. Neither half counts as a first batch, so
    // the load stays queued.
    panel->report(TestPanel::status(1, 2, '1').left(12));
    panel->report(TestPanel::status(1, 2, '1').mid(12));
    // A later batch of the load whose first batch was lost in pieces is asked about; No leaves the queue as it was.
    dialogs.no("그 생산의 첫 배치 보고는 받지 못했습니다.");
    panel->report(TestPanel::status(3, 3, '1'));
    EXPECT_TRUE(dialogs.all_seen());
    EXPECT_THAT(box("text27"), Says("대기 1번 그대로 둠"));
    form()->dispatch().link().OnComm(form()->dispatch().unit(1), {});
    EXPECT_THAT(day_log(plant), Says("event1-0 rcv:" + TestPanel::status(3, 3, '1') + "->"));

    // The length 12 is given because the bytes contain a zero, at which a plain C string would
    // end. Repeated 250,000 times, this is 3,000,000 bytes, and the panel then goes away.
    panel->send(QByteArray("\xFF\x00\x80garbage\r\n", 12).repeated(250'000), 0);
    QTest::qWait(100);
    panel.reset();
    EXPECT_TRUE(wait_until([&] { return box("text33") == "1호기 통신선이 끊어졌습니다!"; }));
    dialogs.ok("포트가 닫혀");
    click(find(form(), "Label9"));
    EXPECT_EQ(queued(), L{"1234"});
    EXPECT_EQ(tickets(), L{});
}

TEST_F(Reports, ThePanelSimulatorBatchesWhatTheConsoleSends) {
    QProcess simulator; // Unpaced: a busy machine would stall it in mid-report.
    simulator.start(program_path("panel-sim"),
                    {"--baud", "0", "--batch-seconds", "0.7", "--link", plant.folder().path("panel1")});
    // The first output shows that the simulator is up, before COM1 is pointed at its link and the
    // console opens the line.
    ASSERT_TRUE(simulator.waitForReadyRead());
    plant.set_ini("devices", "COM1", "panel1");
    start();
    enter_order("34");
    EXPECT_TRUE(wait_until([&] { return box("text27") == "다음차 생산가능!"; }));
    EXPECT_EQ(tickets(), L{"1|1|1234|6.00"});
    EXPECT_THAT(simulator.readAll(), Says("holds 1: mix 1001, 6.00 m3, truck 1234, SITE A"));
    // The console goes first, so that it does not see its line break when the simulator is killed.
    console.reset();
    simulator.kill();
    simulator.waitForFinished();
}

} // namespace
} // namespace remicon
