/*
 * Drives unit 2's side of the console from order to ticket, against a panel played by the test and
 * once per database. Orders wait in the unit's queue and go out as frames; the panel answers with
 * letters, where B starts a load and brings its ticket, and E and N see it off. The boxes that an
 * action opens are scripted in dialogs beforehand, so the order of those lines matters. The
 * results are read back from the queue, the stored tickets, the printouts and the day log.
 */
#include "console_desk.h"
#include "platform/text/codepage.h"

#include <QProcess>

namespace remicon {
namespace {

using namespace songjang;
using L = QStringList;

constexpr char greeting[] = "여기는 2호기 인데...";
// Bytes in one frame: the start byte, a row of 52, a block of 11, two more rows of 52, three
// digits and the end byte, so 1 + 52 + 11 + 104 + 4 = 172.
constexpr int frame_size = 172;

class SecondUnit : public OnBothDatabases, public ConsoleDesk {
protected:
    SecondUnit() : ConsoleDesk(GetParam()) {}

    void start_with_its_row() {
        start();
        find(form(), "unit2")->show();
    }

    // Members are built after the base classes and destroyed before them, so plant outlives this
    // panel, and the panel is there before a test calls start().
    TestPanel second{plant, 2};
};
ON_BOTH_DATABASES(SecondUnit);

TEST_P(SecondUnit, ALoadGoesFromItsRowToItsTicketWhileUnit1ReportsToo) {
    start_with_its_row();
    dialogs.ok(greeting); // A load that nobody queued: the issue only greets.
    second.report("B");
    second.report("N");
    EXPECT_EQ((L{box("text27"), second.unread()}), (L{"다음차 생산가능!", ""}));
    EXPECT_TRUE(dialogs.all_seen());
    enter_order("90");
    enter_second("2", "34");
    const QByteArray free_row = "00000.000000" + QByteArray(40, ' ');
    // Each text is padded to 20 bytes, counted after conversion, where a Hangul syllable takes
    // two: 새솔시청 is 8 bytes and 12 blanks.
    const QByteArray frame = "\x02" + to_codepage(u"20016.001234새솔시청            새솔로              ") +
                             "0000000000 " + free_row + free_row + "000\x03";
    EXPECT_EQ(second.frame(frame_size), frame);
    EXPECT_THAT(day_log(plant),
                testing::Truly([&](const QByteArray& log) { return log.contains(to_codepage(u"2호기 : ") + frame); }));
    enter_second("1", "56");
    // Takes this frame off the line, so that the read after N gets a newer one.
    second.frame(frame_size);
    save_picture(form(), "zarvo_unit2_row");

    dialogs.ok(greeting, [&](QMessageBox&) { panel->send(TestPanel::status(1, 2, '1')); });
    second.report(" bBE ");
    EXPECT_TRUE(wait_until([&] { return queued(1).isEmpty(); }));
    EXPECT_EQ(tickets({CONO, CODE, CNO, BNO, 법인코드}), (L{"1|2|1234|2|", "2|1|9012|1|1"}));
    EXPECT_EQ(printed(plant), (L{"song20", "song10"}));
    EXPECT_EQ(queued(2), (L{"1234", "5678"})) << "the order stays until its load is done";
    EXPECT_EQ((L{box("text2"), box("text5")}), (L{"6.00", "6.00"}));

    second.report("E");
    EXPECT_EQ(box("text27"), "2 배치 생산완료!");
    second.report("..........B"); // Only ten letters count.
    second.report("N");
    EXPECT_EQ(second.frame(frame_size).mid(1, 12), "10016.005678");
    // Ten dots put the B in eleventh place; the count of two shows that it brought no ticket for
    // 5678.
    EXPECT_EQ(tickets().size(), 2);
}

TEST_P(SecondUnit, AQuestionOfOneUnitHoldsUpOnlyThatUnitsReports) {
    start_with_its_row();
    enter_second("1", "90");
    second.frame(frame_size);
    click_cell(plans(), 0, PlanGrid::No);
    enter_order("34");
    enter_order("56");
    panel->frame(2 * 136);

    // The callback runs while unit 2's greeting is still unanswered. Unit 1 gets its ticket and
    // its next load in that time, while unit 2's BN waits and 9012 stays queued without a ticket.
    dialogs.ok(greeting, [&](QMessageBox&) {
        second.send("BN", 0); // The same load again, then its end.
        panel->send(TestPanel::status(1, 2, '1'), 0);
        EXPECT_EQ(panel->frame().mid(20, 4), "5678") << "unit 1's next load, before the greeting is answered";
        EXPECT_EQ(tickets({CONO, CNO, BNO}), L{"1|1234|1"});
        EXPECT_EQ(printed(plant), L{"song10"});
        EXPECT_EQ(queued(1) + queued(2), (L{"5678", "9012"}));
    });
    second.report("B");
    EXPECT_TRUE(wait_until([&] { return queued(2).isEmpty(); })) << "unit 2's own report waited its turn";
    EXPECT_EQ(tickets({CONO, CNO, BNO}), (L{"1|1234|1", "2|9012|2"}));

    panel->start_load();
    EXPECT_EQ(tickets({CONO, CNO, BNO}), (L{"1|1234|1", "2|9012|2", "3|5678|1"})) << "no load has two tickets";
    EXPECT_EQ(printed(plant), (L{"song10", "song20", "song10"}));
}

TEST_P(SecondUnit, ALoadWithoutATicketIsNamedOnceAndItsOrderLeavesAtTheEnd) {
    start_with_its_row();
    enter_second("1", "34");
    // Refuses the first INSERT only. A second try would get through and leave a ticket, so the
    // empty list at the end also shows that the later Bs did not try again.
    const FailingStatement fault(station().nhnd, 1, "INSERT");
    dialogs.ok(greeting).ok("예정 1번, 차량 1234, 6.00㎥").error("서버가 거절");
    second.report("BB");
    EXPECT_TRUE(wait_until([&] { return dialogs.all_seen(); }));
    second.report("BEN");
    EXPECT_EQ(tickets() + printed(plant) + queued(2), L{});
    EXPECT_EQ(plan_totals(1), "0|0.00|30.00");
}

TEST_P(SecondUnit, WhicheverStatementFailsThereIsAWholeTicketOrTheDispatcherIsTold) {
    plant.shipping.execute("UPDATE yejung SET YE = 300, JAN = 300 WHERE CODE = 1"); // Room for every round.
    start_with_its_row();
    int stored = 0, lost = 0;
    // Each round refuses the statement after the one refused in the round before, until a round
    // finishes with nothing refused and ends the loop.
    for (int nth = 1;; ++nth) {
        enter_second("1", "34");
        enter_second("1", "56");
        second.unread();
        // The vehicle tally tries again for three seconds, and so gets over a refusal unseen.
        QStringList statements;
        QObject watch;
        // Listens from the point where the fault starts counting, so the statement refused in
        // round 3 is statements[2].
        station().nhnd.about_to_run.on(&watch, [&](const QString& sql) { statements << sql; });
        const FailingStatement fault(station().nhnd, nth);
        bool has_ticket = false;
        // Which notices follow the greeting depends on the statement, and is known once the load is done.
        QObject once;
        // Acts when 1234 has left and only 5678 remains. The ticket is stored or lost by then, so
        // the boxes after the greeting can still be scripted in time. It is hooked up after both
        // orders are typed, to see the queue shrink to one and not grow to it.
        form()->dispatch().unit(2).queue.changed.on(&once, [&] {
            if (queued(2).size() != 1)
                return;
            has_ticket = int(tickets().size()) > stored;
            if (!has_ticket)
                dialogs.ok("예정 1번, 차량 1234, 6.00㎥");
            if (fault.has_failed() && !statements.value(nth - 1).startsWith("SELECT CNO, NAME, COUNT(*)"))
                dialogs.error("서버가 거절");
        });
        dialogs.ok(greeting);
        second.report("BEN");
        ASSERT_TRUE(wait_until([&] { return dialogs.all_seen(); })) << "statement " << nth;
        ++(has_ticket ? stored : lost);

        // However many frames the round sent, the last 172 bytes are the newest one.
        EXPECT_EQ(second.unread().right(frame_size).mid(1, 12), "10016.005678") << "statement " << nth;
        EXPECT_EQ(tickets({CNO, BNO}), L(stored, "1234|2")) << "statement " << nth;
        expect_stored_or_named(2, stored, lost, 300);
        if (!fault.has_failed())
            break;
    }
    // Without this, a loop that ended early would pass without having tried the notices.
    EXPECT_GE(lost, 5);
}

TEST_P(SecondUnit, TheRowRefusesWhatTheFrameCannotCarryAndTicketsWithTheLinkOff) {
    start_with_its_row();
    // 9.99 is the largest amount that fits four characters; 10.00 would need five.
    type_into(form(), "Text29", "10\n34\n");
    dialogs.ok("9.99");
    press(Qt::Key_Return);

    click(find(form(), "Optiongroup2"));
    EXPECT_EQ(second.frame(4).toHex(), "02383203");
    enter_second("3", "34");
    EXPECT_EQ(tickets({CODE, LUBE, BNO}), L{"3|4.25|2"});
    EXPECT_TRUE(wait_until([&] { return box("text34") == "2호기 통신 OFF 상태!"; }));

    dialogs.yes("1234차량을 물차로").ok("등록하였습니다.");
    click(find(form(), "cmd물차2"));
    EXPECT_EQ(shown_rows(find<Grid>(form(), "grid2")), L{"1234|김기사|1|1|1|1|0"});

    // A plan deleted in the office, also while the question is open, is found by the issue.
    type_into(form(), "Text17", "2\n");
    type_into(form(), "Text30", "56\n");
    dialogs
        .yes("2번 판넬로 생산지시를 전송 합니다.",
             [&](QMessageBox&) { plant.shipping.execute("DELETE FROM yejung WHERE CODE = 2"); })
        .yes("송장을 인쇄 합니까?")
        .ok("여기는 2호기 인데...");
    // This key opens the questions one after another, so the whole script has to stand before it.
    // The plan vanishes during the first question, after the entry had already found it.
    press(Qt::Key_Return);
    EXPECT_EQ(box("text27"), "2 호기 송장 발행실패.   확인요.");
    EXPECT_EQ(tickets({CODE, LUBE, BNO}), L{"3|4.25|2"});
}

TEST_P(SecondUnit, AMortarWithoutConcreteIsTicketedAndAnEmptySlotGreetsOnly) {
    start();
    Queue& queue = form()->dispatch().unit(2).queue;
    const auto load = [&](const char* truck, Decimal print, Decimal mortar) {
        queue.add(queue.blank()
                      .set(ch_ip::code, 1)
                      .set(ch_ip::saho, "한울건설")
                      .set(ch_ip::hyun, "SITE A")
                      .set(ch_ip::type, "25-024-15")
                      .set(ch_ip::cno, truck)
                      .set(ch_ip::bno, "2")
                      .set(ch_ip::s_lube, print)
                      .set(ch_ip::mollube, mortar)
                      .set(ch_ip::m_bcode, "9003"));
    };
    load("1234", 0, 0);
    load("5678", 0, 1.5_m3);
    dialogs.ok(greeting).ok(greeting);
    // B meets the slot with neither concrete nor mortar; NB moves on to 5678 and starts it. Hence
    // two greetings but one ticket.
    second.report("B");
    second.report("NB");
    EXPECT_EQ(tickets({CNO, LUBE, MOLLUBE, BNO}), L{"5678|0.00|1.50|2"});
    EXPECT_EQ(plan_totals(1), "1|0.00|30.00");
}

// Unit 2 holds its order until the load is done, and tickets it only to the job that it was queued for all the same.
TEST_P(SecondUnit, ALoadWhosePlanNumberNowStandsForAnotherJobGetsNoTicket) {
    start_with_its_row();
    enter_second("1", "34");
    second.frame(frame_size);
    plant.shipping.execute("UPDATE yejung SET SAHO = '가람토건', HCODE = '0003', HYUN = '물류센터' WHERE CODE = 1");
    dialogs.ok(greeting).ok("2호기에서 생산 중인 차의 송장을 발행하지 못했습니다.\n\n예정 1번, 차량 1234, 6.00㎥\n"
                            "한울건설 / SITE A\n\n2026.03.05 예정 1번은 지금 다른 작업입니다: 가람토건 / 물류센터.");
    second.report("B");
    EXPECT_TRUE(wait_until([&] { return dialogs.all_seen(); }));
    second.report("N");
    EXPECT_EQ(tickets(), L{});
    EXPECT_EQ(plan_totals(1), "0|0.00|30.00");
    EXPECT_EQ(queued(2), L{});
    EXPECT_THAT(day_log(plant), testing::Truly([](const QByteArray& log) {
                    return log.contains(to_codepage(u"2 호기 송장 발행실패.   확인요. 송장 없음: 예정 1번, 차량 1234"));
                }));
}

// A start that could not reach the server leaves the number of a ticket whose commit had gone out in its slot.
TEST_P(SecondUnit, ALoadThatLeavesWithAnUnconfirmedTicketIsHeldUntilTheServerCanSay) {
    start_with_its_row();
    enter_second("1", "34");
    second.frame(frame_size);
    Queue& queue = form()->dispatch().unit(2).queue;
    // Puts ticket number 7 and its date into the slot by hand, to stand for a commit whose answer
    // never came.
    queue.update(queue.id_at(1), [](Row& slot) { slot.set(ch_ip::cono, 7).set(ch_ip::s_date, QDate(2026, 3, 5)); });
    dialogs.ok("송장 7번을 저장하는 중에 서버와의 연결이 끊어져");
    second.report("EN");
    EXPECT_TRUE(wait_until([&] { return dialogs.all_seen(); }));
    EXPECT_EQ(queued(2), L{});
    EXPECT_THAT(day_log(plant), Says(to_codepage(u"2 호기 송장 7번 저장 확인 안 됨: 예정 1번, 차량 1234")));

    // On the second start the server can be asked. It holds no ticket 7, so the load is named
    // again, now as not stored.
    dialogs.ok("예정 1번, 차량 1234, 6.00㎥\n한울건설 / SITE A\n\n송장 7번은 저장되지 않았습니다.");
    start();
    EXPECT_TRUE(wait_until([&] { return dialogs.all_seen(); }));
}

TEST_P(SecondUnit, TheSimulatorSpeaksItsProtocol) {
    QProcess simulator;
    simulator.start(program_path("panel-sim"), {"--unit", "2", "--baud", "0", "--batch-seconds", "0.5"});
    ASSERT_TRUE(simulator.waitForReadyRead());
    // The simulator's first line of output names its port, which has to be in the settings before
    // the console starts.
    plant.set_ini("devices", "COM2", simulator.readLine().trimmed());
    start_with_its_row();
    enter_second("3", "34");
    dialogs.ok(greeting);
    EXPECT_TRUE(wait_until([&] { return queued(2).isEmpty(); }));
    EXPECT_EQ(tickets(), L{"1|3|1234|4.25"});
    // The console goes first, so that it is not still using the port when the simulator behind it
    // is killed.
    console.reset();
    simulator.kill();
    simulator.waitForFinished();
}

} // namespace
} // namespace remicon
