/*
 * Checks what the console does when a panel report shows that a load's first batch was never
 * reported: it asks the dispatcher about the slot at the head of the queue, then tickets it, takes
 * it off or leaves it there. Each test queues work, scripts the expected dialogs, plays panel
 * reports, and compares tickets, queue, day log and plan totals. Dialogs must be scripted before
 * the report that raises them. The plant's clock moves only when a test sets it, so ticket times
 * show which moment the console used.
 */
#include "console_desk.h"
#include "platform/text/codepage.h"

#include <QTest>

namespace remicon {
namespace {

using namespace songjang;
using L = QStringList;

/// Trucks 7731 and 5208 queued on unit 1, in that order, at 09:30.
class MissedReports : public OnBothDatabases, public ConsoleDesk {
protected:
    MissedReports() : ConsoleDesk(GetParam()) {
        plant.shipping.execute("INSERT INTO car (CNO, NAME) VALUES ('7731', '이기사'), ('5208', '정기사')");
    }

    void start_with_two_loads() {
        start();
        enter_order("7731");
        enter_order("5208");
        // Reads away what the panel was sent while the orders were entered, so later checks of its
        // frames see only what a test itself caused.
        panel->unread();
    }
    /// The question about 7731, asked at 09:30 for this report; the dispatcher takes five minutes to answer.
    void expect_question(const QString& report, QMessageBox::StandardButton answer) {
        // The wording fixes 09:30, plan 1 and 7731 at the head of unit 1, so call this before the
        // clock moves or the queue changes. The callback moves the clock to 09:35 while the box is
        // still open, which separates the time of the report from the time of the answer.
        dialogs.box("1호기 판넬이 09:30에 " + report +
                        " 보고를 보냈으나, 그 생산의 첫 배치 보고는 받지 못했습니다.\n\n대기 1번: 예정 1번, 차량 7731, "
                        "6.00㎥\n한울건설 / SITE A\n\n판넬이 생산하는 차가 이 차이면 예: 지금 송장을 발행하고 "
                        "대기열에서 뺍니다. 출하시각은 보고를 받은 09:30에 배차 간격을 더해 찍습니다.",
                    answer, [&](QMessageBox&) { plant.clock.time = plant.clock.time.addSecs(300); });
    }
    /// A slot of plan 1 for a truck and its mortar, as the entry row would queue it.
    static Row plan_1_slot(const Queue& queue, const QString& truck, const QString& unit, const QString& mortar_code,
                           const QString& mortar_mix, Decimal mortar) {
        return queue.blank()
            .set(ch_ip::code, 1)
            .set(ch_ip::saho, "한울건설")
            .set(ch_ip::hyun, "SITE A")
            .set(ch_ip::bcode, "1001")
            .set(ch_ip::type, "25-024-15")
            .set(ch_ip::cno, truck)
            .set(ch_ip::bno, unit)
            .set(ch_ip::moltal, "1")
            .set(ch_ip::m_bcode, mortar_code)
            .set(ch_ip::m_bhap, mortar_mix)
            .set(ch_ip::mollube, mortar);
    }
    // State '1' with number 2 is what the console words as "2배치"; state '2' is what it words as
    // "생산완료", the end of the load.
    void batch(int number, int of, char state = '1') { panel->report(TestPanel::status(number, of, state)); }
    /// The rest of a load of three after its second batch.
    void finish_load() {
        batch(3, 3);
        batch(3, 3, '2');
    }
};
ON_BOTH_DATABASES(MissedReports);

TEST_P(MissedReports, ALoadWhoseFirstBatchWasLostIsTicketedWhenTheDispatcherSaysItIsThatTruck) {
    start_with_two_loads();
    expect_question("2배치", QMessageBox::Yes);
    batch(2, 3);
    EXPECT_TRUE(dialogs.all_seen());
    const QString named = "1 호기 첫 배치 보고 없음: 대기 1번 예정 1번, 차량 7731, 6.00㎥ - 09:30 2배치 보고";
    EXPECT_THAT(day_log(plant), Says(to_codepage(named + " - 송장 발행")));
    // 09:30 plus a ten-minute dispatch interval gives 0940; counting from the answer at 09:35
    // would give 0945.
    EXPECT_EQ(tickets({CONO, CNO, LUBE, TIME}), L{"1|7731|6.00|0940"}) << "the time of the report, not the answer";
    EXPECT_EQ(queued(), L{"5208"});
    const QByteArray frame = panel->frame();
    EXPECT_TRUE(frame.contains("5208") && !frame.contains("7731")) << "the panel gets its next three";

    finish_load();
    EXPECT_EQ(box("text27"), "다음차 생산가능!") << "the load's later reports ask nothing";
    batch(1, 3);
    // The extra parentheses are for the preprocessor: braces don't shield the comma between two
    // list entries from the macro.
    EXPECT_EQ(tickets({CONO, CNO}), (L{"1|7731", "2|5208"}));
    EXPECT_EQ(queued(), L{});
    // Two loads of 6.00 make 12.00 shipped, leaving 18.00 of the plan's 30.00.
    EXPECT_EQ(plan_totals(1), "2|12.00|18.00");
}

// The panel goes on while the question is open; its next first batch waits for the answer.
TEST_P(MissedReports, TheNextFirstBatchWaitsForTheAnswer) {
    start_with_two_loads();
    dialogs.yes("대기 1번: 예정 1번, 차량 7731", [&](QMessageBox&) {
        // The end of 7731's load and then the first batch of the next one, both arriving while the
        // box is open.
        for (const QByteArray& report : {TestPanel::status(3, 3, '2'), TestPanel::status(1, 3, '1')}) {
            panel->send(report, 0);
            // Runs the event loop so the console can receive the report under the open box.
            // Without the wait, the check for no tickets would pass merely because nothing had
            // been read yet.
            QTest::qWait(150);
        }
        EXPECT_EQ(tickets(), L{});
    });
    batch(2, 3);
    EXPECT_TRUE(wait_until([&] { return tickets().size() == 2; }));
    EXPECT_EQ(tickets({CONO, CNO}), (L{"1|7731", "2|5208"}));
    EXPECT_EQ(queued(), L{});
    EXPECT_FALSE(panel->unread().contains("5208")) << "the panel, batching 5208 already, is not handed it again";
}

TEST_P(MissedReports, ALoadNotSentFromHereLeavesTheQueueForItsOwnFirstBatch) {
    start_with_two_loads();
    expect_question("생산완료", QMessageBox::No);
    batch(1, 1, '2'); // A load of one batch, whose only report came.
    EXPECT_TRUE(dialogs.all_seen());
    EXPECT_EQ(
        box("text27"),
        "1 호기 첫 배치 보고 없음: 대기 1번 예정 1번, 차량 7731, 6.00㎥ - 09:30 생산완료 보고 - 대기 1번 그대로 둠");
    // The answer No writes no ticket and uses up no number, so 7731 still gets number 1 from its
    // own first batch below.
    EXPECT_EQ(tickets(), L{});
    EXPECT_EQ(queued(), (L{"7731", "5208"}));

    batch(1, 3);
    batch(2, 3);
    finish_load();
    EXPECT_EQ(tickets({CONO, CNO}), L{"1|7731"});
    batch(1, 3);
    EXPECT_EQ(tickets({CONO, CNO}), (L{"1|7731", "2|5208"}));
}

TEST_P(MissedReports, AMortarWhoseFirstBatchWasLostLeavesWithoutTakingTheNextTrucksTicket) {
    start();
    Queue& queue = form()->dispatch().unit(1).queue;
    // 7731 carries 5.5 of concrete and 0.5 of mortar, which queues a second entry, "m", behind the
    // truck. 5208 has zero mortar and so gets no such entry.
    for (const auto& [truck, mortar] : {std::pair{"7731", 0.5_m3}, std::pair{"5208", Decimal()}})
        queue.add(plan_1_slot(queue, truck, "1", "9005", "  -1:5", mortar)
                      .set(ch_ip::lube, 6_m3 - mortar)
                      .set(ch_ip::s_lube, 6_m3));
    ASSERT_EQ(queued(), (L{"7731", "m", "5208"}));
    // Tickets 7731 with its mortar already on the ticket, which is why the "m" entry later leaves
    // the queue without one.
    batch(1, 2);
    batch(2, 2, '2');
    dialogs.yes(
        "대기 1번: 예정 1번, 몰탈 0.50㎥ (배합 9005 -1:5)\n한울건설 / SITE A\n\n판넬이 생산하는 것이 이 몰탈이면 "
        "예: 대기열에서 뺍니다.");
    batch(1, 1, '2'); // The mortar, in one batch.
    EXPECT_TRUE(dialogs.all_seen());
    EXPECT_EQ(queued(), L{"5208"});
    batch(1, 2);
    EXPECT_EQ(tickets({CONO, CNO, MOLLUBE}), (L{"1|7731|0.50", "2|5208|0.00"}));
}

// The console knows from its files, not from its memory, whether the load being batched had its first batch.
TEST_P(MissedReports, AConsoleStartedInTheMiddleOfATicketedLoadTicketsNobodyEarly) {
    start_with_two_loads();
    batch(1, 3);
    EXPECT_EQ(tickets({CONO, CNO}), L{"1|7731"});
    // Replaces the running console halfway through the load; the plant with its stored data stays.
    // The second batch must then raise no question, since 7731 already has its ticket.
    start();
    batch(2, 3);
    finish_load();
    EXPECT_EQ(queued(), L{"5208"});
    EXPECT_EQ(tickets({CONO, CNO}), L{"1|7731"});
    EXPECT_EQ(day_log(plant).count(to_codepage(u"첫 배치 보고 없음")), 0);

    // Between loads, and 5208's first batch comes while the console is away.
    start();
    dialogs.yes("2배치 보고를 보냈으나, 그 생산의 첫 배치 보고는 받지 못했습니다.\n\n대기 1번: 예정 1번, 차량 5208");
    batch(2, 3);
    EXPECT_TRUE(dialogs.all_seen());
    EXPECT_EQ(tickets({CONO, CNO}), (L{"1|7731", "2|5208"}));
    EXPECT_EQ(queued(), L{});
}

/// Unit 2's order of mortar alone for truck 1234, whose first batch went while the console was away.
class MortarAlone : public MissedReports {
protected:
    MortarAlone() { start(); }

    void queue_mortar() {
        Queue& queue = form()->dispatch().unit(2).queue;
        // No concrete amount is set on this slot, so its ticket reads LUBE 0.00 beside MOLLUBE
        // 1.00.
        queue.add(plan_1_slot(queue, "1234", "2", "9003", "  -1:3", 1_m3).set(ch_ip::name, "김기사"));
        ASSERT_EQ(queued(2), (L{"1234", "m"}));
    }

    TestPanel second{plant, 2};
    static constexpr char notice[] = "2호기에서 생산한 몰탈의 송장을 발행하지 못했습니다.\n\n예정 1번, 차량 1234, 몰탈 "
                                     "1.00㎥ (배합 9003 -1:3)\n한울건설 / SITE A\n\n";
    static constexpr char route[] = "몰탈만 실은 차의 송장은 입력 줄에서 낼 수 없습니다. 예를 누르면 지금 2호기 몰탈 "
                                    "1.00㎥의 송장을 발행합니다. 출하시각은 판넬이 보고한 09:30에 배차 간격을 더해 "
                                    "찍습니다.";
};
ON_BOTH_DATABASES(MortarAlone);

TEST_P(MortarAlone, FinishedWithoutItsTicketItIsTicketedOnUnit2AsTheNoticeSays) {
    queue_mortar();
    second.report("E");
    // Three minutes pass between the two reports and five more before the answer. The ticket still
    // says 0940, which is 09:30 plus ten minutes, not 0943 or 0948.
    plant.clock.time = plant.clock.time.addSecs(180);
    dialogs.yes(QString(notice) + "송장을 발행하기 전에", [&](QMessageBox& box) {
        EXPECT_THAT(box.text(), Says(route));
        save_picture(&box, "zarvo_mortar_notice");
        plant.clock.time = plant.clock.time.addSecs(300);
    });
    dialogs.ok("여기는 2호기 인데...");
    second.report("N");
    // Polls, so the test doesn't depend on the boxes being answered by the time report() returns.
    EXPECT_TRUE(wait_until([&] { return dialogs.all_seen(); }));
    EXPECT_EQ(tickets({CONO, CNO, LUBE, MOLLUBE, M_BCODE, M_BHAP, BNO, TIME}),
              L{"1|1234|0.00|1.00|9003|  -1:3|2|0940"});
    // The ticket counts as one trip, but mortar takes nothing from the plan's 30.00.
    EXPECT_EQ(plan_totals(1), "1|0.00|30.00");
    EXPECT_EQ(printed(plant), L{"song20"});
    // Ticketing from the notice removes the truck's entry only; "m" stays until its own production
    // is reported below, and that adds no second ticket.
    EXPECT_EQ(queued(2), L{"m"});
    EXPECT_THAT(day_log(plant), Says(to_codepage(u"2 호기 송장 발행실패.   확인요. 송장 없음: 예정 1번, 차량 1234, "
                                                 u"몰탈 1.00㎥ (배합 9003 -1:3) - 09:30 생산 - 송장 발행")));

    dialogs.ok("여기는 2호기 인데..."); // The mortar's own slot, which nobody tickets.
    second.report("BEN");
    EXPECT_EQ(queued(2), L{});
    EXPECT_EQ(tickets().size(), 1);
}

TEST_P(MortarAlone, WhosePlanIsGoneItWaitsUntilThePlanIsBack) {
    queue_mortar();
    // Keeps a copy of the plan row before deleting it, for the second dialog to put back.
    const Rows plan = plant.shipping.fetch(yejung::table(), "CODE = 1");
    plant.shipping.execute("DELETE FROM yejung WHERE CODE = 1");
    dialogs.yes(notice).ok("여기는 2호기 인데...");
    // The row returns while this box is open, before Yes is given, so the retry finds its plan.
    // Restoring it any later would make the second attempt fail like the first.
    dialogs.yes("발행하지 못했습니다. 2026.03.05 예정에 1번이 없습니다. 원인을 해결한 뒤 예를 누르면 다시 발행합니다.",
                [&](QMessageBox&) { plant.shipping.insert(yejung::table(), plan.front()); });
    dialogs.ok("여기는 2호기 인데...");
    second.report("EN");
    EXPECT_TRUE(wait_until([&] { return dialogs.all_seen(); }));
    // The failed attempt used up no number: the one ticket is number 1.
    EXPECT_EQ(tickets({CONO, CNO, MOLLUBE, BNO}), L{"1|1234|1.00|2"});
    EXPECT_EQ(queued(2), L{"m"});
}

} // namespace
} // namespace remicon
