/*
 * Drives the dispatcher's console through simulated keys and clicks against a test plant, then
 * compares the entry row, queue, stored tickets, bytes sent to the panel and message line with
 * values worked out by hand. Two table-driven tests first check the load proposal and the ticket
 * time without any window. The fixture tests change plant data or the clock, call start(), enter
 * orders and let the fake panel report a load, which is what normally turns slot 1 into a ticket.
 * Expected dialogs are registered before the key, click or report that opens them. The last tests
 * save pictures and measure whether texts fit.
 */
#include "console_desk.h"
#include "platform/forms/whole_text.h"

#include <QStyleOption>

namespace remicon {
namespace {

using L = QStringList;

// A load is 6 m³ or whatever smaller amount is left. For a government plan (customer "2") a
// proposal from the grid also takes off what is queued: 10 left with 6 queued gives 4, and with 12
// queued gives 0 rather than -2. A private plan with 17.5 left and 12 queued still gets 6, not
// 5.5. A typed plan number ignores the queue, so the same government plan gives 6.
TEST(LoadRule, ProposesATruckOrWhatIsLeft) {
    const struct {
        const char* customer;
        Decimal remaining, queued, chosen, typed, typed_on_unit2;
    } cases[] = {{"1", 17.5_m3, 12, 6, 6, 6}, {"1", 4.25_m3, 0, 4.25_m3, 4.25_m3, 4.25_m3},
                 {"1", 0, 0, 0, 6, 0},        {"1", -3, 0, 6, 6, 6},
                 {"2", 10, 6, 4, 6, 6},       {"2", 10, 12, 0, 6, 6},
                 {"2", 0, 0, 0, 0, 0},        {"2", -3, 0, 0, 0, 0}};
    for (const auto& each : cases) {
        // Only the customer code and the remaining amount are set on an otherwise blank row, so
        // the proposals under test can depend on no other plan field.
        const Row plan =
            Row(yejung::table().structure).set(yejung::SCODE, each.customer).set(yejung::JAN, each.remaining);
        EXPECT_EQ(propose_for_chosen(plan, {each.queued, each.queued}).print, each.chosen);
        EXPECT_EQ(propose_for_typed(plan, 1).production, each.typed);
        // On unit 1 a proposed production of zero also locks it, which here happens only to
        // government plans with 0 or -3 left; a private plan at 0 is offered 6 and stays open.
        EXPECT_EQ(propose_for_typed(plan, 1).locked, each.typed.is_zero());
        const Proposal on_unit2 = propose_for_typed(plan, 2); // Unit 2 locks nothing.
        EXPECT_EQ((std::tuple{on_unit2.print, on_unit2.production, on_unit2.locked}),
                  (std::tuple{each.typed_on_unit2, each.typed_on_unit2, false}));
    }
}

// Hours run on past 24 so that a night's tickets keep to their working day. 23:50 plus an interval
// of 30 gives 2420; 00:05 on the next day counts as 24:05 and with 10 more gives 2415; 23:59 on
// that day is 47:59, hence 4809. From the second day on, or before the day itself, the clock's own
// hours are used.
TEST(TicketTime, CountsTheHoursFromTheStartOfItsDay) {
    const QDate day(2026, 3, 5);
    // A four-digit slot time is taken as it stands, whatever the clock says. "-" asks for the
    // clock plus the plan's interval, and an empty slot gives the bare clock time, so the
    // unreadable interval "x" does no harm there.
    const struct {
        const char *slot, *interval;
        QDateTime clock;
        const char* time;
    } cases[] = {{"-", "30", {day, {23, 50}}, "2420"},
                 {"", "x", {day, {7, 5}}, "0705"},
                 {"1415", "30", {day.addDays(1), {0, 5}}, "1415"},
                 {"-", "10", {day.addDays(1), {0, 5}}, "2415"},    // a night pour
                 {"-", "10", {day.addDays(1), {23, 59}}, "4809"},  // the next day, all of it
                 {"-", "10", {day.addDays(2), {0, 5}}, "0015"},    // a day the dispatcher has gone back to
                 {"-", "10", {day.addDays(-1), {23, 50}}, "2400"}, // or one ahead
                 {"-", "", {day.addDays(-40), {9, 30}}, "0930"}};
    for (const auto& each : cases)
        EXPECT_EQ(ticket_time(each.slot, each.interval, day, each.clock), each.time)
            << each.clock.toString().toStdString();
    // With a null date there is no day to count from, so the clock's 09:30 plus 10 minutes is used
    // directly.
    EXPECT_EQ(ticket_time("-", "10", {}, {day, {9, 30}}), "0940") << "a ticket without a date";
}

// Each test gets a fresh desk on the default SQLite backend. The console is not started here, so
// that a test can first change plans, tickets or the clock and have the console meet them at its
// start.
class Console : public testing::Test, public ConsoleDesk {
protected:
    // In order: plan number, mix code, print quantity, production quantity and site name. The
    // truck is left out because it outlives a change of plan and is checked on its own in Text22.
    L entry() const { return {box("Text8"), box("Text16"), box("Text20"), box("Text21"), box("Text24")}; }
    Grid* list() const { return find<Grid>(form(), "List1"); }
    // Enter in the time box commits the row. This fits an order with the panel link on; with the
    // link off a second question, whether to print the ticket, has to be answered as well.
    void confirm_order() {
        dialogs.yes("1번 판넬로");
        type_into(form(), "Text23", "\n");
    }
};

// Follows one row through its three sources: the grid's current plan, a typed plan number and a
// number that does not exist.
TEST_F(Console, TheGridAndTheTypedNumberFillTheEntryRow) {
    start();
    EXPECT_EQ(entry(), (L{"1", "1001", "6.00", "6.00", "SITE A"}));
    press(Qt::Key_Return);
    EXPECT_EQ(box("text27"), "한울건설-(100001  Tel :)");
    press(Qt::Key_Down);
    enter_order("34");
    // Moving sideways stays on plan 2 but makes the row propose again: 10.00 less the 6.00 just
    // queued leaves 4.00.
    press(Qt::Key_Right);
    EXPECT_EQ(entry(), (L{"2", "2001", "4.00", "4.00", "새솔로"})) << "a government plan, less what is queued";

    type_into(form(), "Text8", "3\n");
    EXPECT_EQ(entry(), (L{"3", "1001", "4.25", "4.25", "물류센터"}));
    // "A1" matches no registered truck and is queued as typed, whereas "34" was completed to 1234.
    type_into(form(), "Text22", "A1\n");
    confirm_order();
    EXPECT_EQ(queued(), (L{"1234", "A1"}));
    EXPECT_EQ(plans()->currentIndex().row(), 1) << "back on the plan that was chosen in the grid";

    // An unknown plan number is set to 0 and the keyboard goes back to the plan grid, so the entry
    // cannot go on with it.
    type_into(form(), "Text8", "9\n");
    EXPECT_EQ((L{box("text27"), box("Text8"), focused()}), (L{"해당예정번호가 없습니다", "0", "grid3"}));
}

// A ticket re-reads the plans, and the office may have changed one since the row took it.
TEST_F(Console, ThePlansReadAgainShowInTheRowOnlyWhereTheyNoLongerMatchIt) {
    // Two orders on plan 1 are queued so that two loads can each trigger a reading of the plans
    // while the row holds a half-typed entry for plan 2.
    start();
    enter_order("34");
    enter_order("56");
    press(Qt::Key_Down);
    type_into(form(), "Text20", "3.50");
    type_into(form(), "Text22", "90");
    panel->start_load();
    EXPECT_EQ(plan_totals(1), "1|6.00|24.00");
    EXPECT_EQ(entry() << box("Text22"), (L{"2", "2001", "3.50", "6.00", "새솔로", "90"})) << "what was typed stays";

    // Plan 2 now differs from what the row took, so the next reading replaces mix and quantities:
    // the typed 3.50 gives way to 6.00. The truck does not come from the plan and is kept.
    plant.shipping.execute("UPDATE yejung SET BCODE = '1001', BHAP = '25-024-15' WHERE CODE = 2");
    panel->start_load();
    EXPECT_EQ(entry() << box("Text19") << box("Text22"), (L{"2", "1001", "6.00", "6.00", "새솔로", "25-024-15", "90"}))
        << "the plan as if it were chosen now; the truck stays";

    // Queueing asks the server nothing: a change that the console has not read yet is found at the first batch.
    plant.shipping.execute("UPDATE yejung SET BCODE = '2001', BHAP = '25-021-12' WHERE CODE = 2");
    // Discards the frames sent so far, so that the frame read below is the one for the new order.
    panel->unread();
    type_into(form(), "Text22", "56\n");
    confirm_order();
    // Characters 11 to 14 of a frame hold the mix code. It is still 1001, although the server has
    // said 2001 since before the order was confirmed.
    EXPECT_EQ(panel->frame().mid(11, 4), "1001");

    // The plan in the row belongs to the day before the change, so the row is emptied; confirming
    // it is then refused and the queue keeps only the order entered earlier.
    type_into(form(), "txtWorkDate", "20260304\n");
    EXPECT_EQ(entry(), (L{"", "", "", "", ""})) << "a plan of another day";
    type_into(form(), "Text22", "90\n");
    dialogs.ok("예정 번호가 없습니다.");
    type_into(form(), "Text23", "\n");
    EXPECT_EQ(queued(), L{"5678"});
}

// Each refusal has to come before the question to send the order. An unexpected question would
// have no answer registered, and the final checks show an empty queue and the driver still in the
// row.
TEST_F(Console, BadEntriesAreRefusedAndKeepWhatWasTyped) {
    start();
    dialogs.ok("차량번호를 입력하시기 바랍니다.");
    type_into(form(), "Text23", "\n");
    type_into(form(), "Text22", "34\n");
    // Both quantities are limited to 99.99, and a negative production is refused by a message of
    // its own. The text in the third place is the part of the message that must appear.
    for (const auto& [name, typed, message] :
         {std::tuple{"Text21", "100", "99.99"}, {"Text21", "-1", "0보다"}, {"Text20", "600", "99.99"}}) {
        type_into(form(), name, typed);
        dialogs.ok(message);
        type_into(form(), "Text23", "\n");
        // Puts a valid quantity back, so that the next case can fail only on its own value.
        type_into(form(), name, "6");
    }
    // The time must be four digits without a colon. The second Enter gets as far as the question,
    // and answering No queues nothing.
    dialogs.ok("네 자리").no("1번 판넬로");
    type_into(form(), "Text23", "09:30\n");
    type_into(form(), "Text23", "\n");
    EXPECT_EQ(queued(), L{});
    EXPECT_EQ(box("Text35"), "김기사");
}

// Runs once with the panel link on and once with it off, since an order takes a different path
// after the question in each case and neither may be reached without a plan.
TEST_F(Console, AnOrderWithoutAPlanIsRefusedBeforeTheQuestion) {
    // Marks plan 3 as finished before the start, so the first grid already lists it last.
    plant.shipping.execute("UPDATE yejung SET STA_TIME = '2' WHERE CODE = 3");
    start();
    for (const bool link_on : {true, false}) {
        ASSERT_EQ(form()->dispatch().unit(1).on, link_on);
        click_cell(plans(), 2, PlanGrid::No); // The finished plan, last in the grid, proposes nothing.
        type_into(form(), "Text22", "34\n");
        type_into(form(), "Text20", "6\n");
        type_into(form(), "Text21", "6\n");
        // A snapshot taken before the refusal. The later comparison with it proves that the
        // refusal clears neither quantities nor truck.
        const L typed = entry() + L{box("Text22"), box("Text35")};
        EXPECT_EQ(typed.mid(1), (L{"", "6.00", "6.00", "", "1234", "김기사"}));
        dialogs.ok("예정 번호가 없습니다");
        type_into(form(), "Text23", "\n");
        EXPECT_TRUE(dialogs.all_seen());
        EXPECT_EQ((entry() + L{box("Text22"), box("Text35")}), typed);
        EXPECT_EQ((L{queued().join(u','), panel->unread(), tickets().join(u',')}), (L{"", "", ""}));
        // Switches the link off for the second round. Switching sends the panel a frame of its
        // own, which has to be discarded or the check for no sent frames would fail.
        click(find(form(), "Optiongroup1"));
        panel->unread();
    }
}

// Production 0 is an order for a ticket only, so it is valid with a print quantity. With both at 0
// there is nothing to do, and the message depends on whether the plan lets the dispatcher type a
// quantity.
TEST_F(Console, AnOrderOfNothingIsRefusedBeforeTheQuestionAndATicketOnlyStillGoes) {
    // Shipped equals planned on plans 1 and 2, so the private one proposes 0.00 but can be typed
    // over, while the government one is locked.
    plant.shipping.execute("UPDATE yejung SET CH = YE, JAN = 0 WHERE CODE IN (1, 2)");
    start();
    type_into(form(), "Text22", "34\n");
    EXPECT_EQ(entry(), (L{"1", "1001", "0.00", "0.00", "SITE A"}));
    dialogs.ok("인쇄량과 생산량이 모두 0 입니다.\n생산량(㎥)을 입력하세요. 송장만 낼 때에는 인쇄량만 입력하세요.");
    type_into(form(), "Text23", "\n");
    type_into(form(), "Text8", "2\n");
    EXPECT_TRUE(find<TextBox>(form(), "Text21")->isReadOnly()) << "a government plan with nothing left";
    dialogs.ok("이 관수 예정은 잔량이 없어 인쇄량과 생산량이 0 입니다.\n예정량을 늘리거나 다른 예정을 고르세요.");
    type_into(form(), "Text23", "\n");
    EXPECT_TRUE(dialogs.all_seen());
    EXPECT_EQ((L{queued().join(u','), panel->unread(), box("Text22")}), (L{"", "", "1234"}));

    click_cell(plans(), 0, PlanGrid::No);
    // Only the print quantity is raised; production stays 0. The ticket is issued at once, and
    // neither queue nor panel sees the order.
    type_into(form(), "Text20", "6\n");
    confirm_order();
    EXPECT_EQ(tickets(), L{"1|1|1234|6.00"});
    EXPECT_EQ((L{queued().join(u','), panel->unread()}), (L{"", ""}));
}

// The queue has ten slots, and a frame takes 136 bytes. Orders 1 to 3 send one each as they are
// entered, 408 bytes in all; orders 4 to 10 wait in the queue unsent.
TEST_F(Console, OnlyTheFirstThreeSlotsAreSentAndTheEleventhOrderIsRefused) {
    start();
    for (int count = 0; count < 11; ++count)
        enter_order("34");
    EXPECT_EQ(queued().size(), 10);
    EXPECT_EQ(panel->unread().size(), 3 * 136);
    EXPECT_EQ(box("text27"), "1호기 더이상 입력이 안됨니다. 생산이 끝날때까지 기다리세요.");
}

// The ratio 3 selects mortar 9003, and its 0.50 m³ comes out of production, 6.00 - 0.50 = 5.50,
// while the ticket still prints 6.00.
TEST_F(Console, AMortarIsTakenOffTheProductionAndFollowsItsLoad) {
    start();
    focus(find(form(), "Combo1"));
    type("3\n0.5\n");
    EXPECT_EQ((L{box("Text37"), box("Text20"), box("Text21"), focused()}), (L{"9003", "6.00", "5.50", "Text22"}));
    type("34\n");
    confirm_order();
    // This stretch of the frame carries the mortar code 9003 followed by 00050, its 0.50 m³ in
    // hundredths.
    EXPECT_EQ(panel->frame().mid(44, 23), "0000000002900300050    ");

    // The mortar takes a queue slot of its own behind its load, so two starts empty the queue.
    // Just one ticket results, with the mortar named on it.
    panel->start_load();
    panel->start_load();
    EXPECT_EQ(tickets({songjang::LUBE, songjang::M_BCODE, songjang::MOLLUBE}), L{"6.00|9003|0.50"});
    EXPECT_EQ(queued(), L{});
}

// The first ticket at 23:59 with interval 10 becomes 2409, the second at 00:00 of the next date
// 2410, both under the working day's date. Written as 0010, the second would sort before the
// first.
TEST_F(Console, LoadsAcrossMidnightGoOnCountingTheHoursOfTheirWorkingDay) {
    plant.clock.time = {{2026, 3, 5}, {23, 59}};
    start();
    enter_order("34");
    enter_order("56");
    panel->start_load();
    plant.clock.time = {{2026, 3, 6}, {0, 0}};
    panel->start_load();
    EXPECT_EQ(tickets({songjang::CONO, songjang::CNO, songjang::DATE, songjang::TIME}),
              (L{"1|1234|2026.03.05|2409", "2|5678|2026.03.05|2410"}));
    // The plan keeps the time and truck of its latest ticket.
    EXPECT_EQ(lines_of(plant.shipping.fetch(yejung::table(), "CODE = 1"), {yejung::F_TIME, yejung::F_CARNO}),
              L{"2410|5678"});
    EXPECT_EQ(lines_of(plant.shipping.fetch(songjang::table(), "1 = 1 ORDER BY TIME"), {songjang::CNO}),
              (L{"1234", "5678"}));

    // A water truck is registered at the bare clock time with no interval added: 00:15 counts as
    // 2415 of the working day.
    plant.clock.time = {{2026, 3, 6}, {0, 15}};
    type_into(form(), "Text22", "012\n");
    dialogs.yes("9012차량을 물차로 등록 합니다.").ok("9012호 차량을 물차로 등록하였습니다.");
    click(find(form(), "cmd물차1"));
    EXPECT_EQ(lines_of(plant.shipping.fetch(wator::table()), {wator::wDate, wator::wTime, wator::CNO}),
              L{"2026.03.05|2415|9012"});
}

TEST_F(Console, AnOrderWithoutProductionIsTicketedAtOnce) {
    start();
    // Enter in the production box moves on to the truck box, so one string fills both.
    type_into(form(), "Text21", "0\n34\n");
    confirm_order();
    EXPECT_EQ(tickets(), L{"1|1|1234|6.00"});
    EXPECT_EQ(box("text27"), "1 호기 송장인쇄");
    EXPECT_EQ(panel->unread(), "");
}

// No panel report will ever remove an order without production, so when its ticket cannot be
// stored it must leave the queue by itself, and the message must name plan, truck and quantity.
TEST_F(Console, AnOrderWithoutProductionWhoseTicketIsNotStoredLeavesTheQueueAndIsNamed) {
    start();
    enter_order("56");
    {
        // The fault lasts until the end of the block, so the order entered after it meets a
        // working server.
        const FailingStatement fault(station().nhnd, 1, "INSERT");
        type_into(form(), "Text21", "0\n34\n");
        dialogs.yes("1번 판넬로").error("서버가 거절").ok("예정 1번, 차량 1234, 6.00㎥");
        type_into(form(), "Text23", "\n");
        EXPECT_TRUE(wait_until([&] { return dialogs.all_seen(); }));
    }
    type_into(form(), "Text21", "6\n90\n");
    confirm_order();
    EXPECT_EQ(queued(), (L{"5678", "9012"}));
    EXPECT_EQ(tickets(), L{});

    // Had it stayed, it would have stood before 9012 as a load of 0 m³.
    panel->unread();
    panel->start_load();
    EXPECT_EQ(panel->frame().mid(20, 4), "9012");
}

// With the link off no report drives the queue: tickets are issued on the dispatcher's answers. An
// order whose ticket fails therefore stays for another try, unlike one without production while
// the link is on.
TEST_F(Console, WithTheLinkOffTheDispatcherDecidesAndAnUnstoredOrderStays) {
    start();
    form()->dispatch().link().switch_link(form()->dispatch().unit(1), false);
    // Two characters, 82, between the control bytes STX (02) and ETX (03): switching the link
    // tells the panel.
    EXPECT_EQ(panel->frame(4).toHex(), "02383203");
    type_into(form(), "Text39", "1\n");
    form()->focus_plans();
    enter_order("34");
    EXPECT_EQ((L{box("text27"), queued().join(u',')}), (L{"1 호기 송장인쇄", ""})) << "its mortar has left too";

    press(Qt::Key_Right);
    {
        const FailingStatement fault(station().nhnd, 1, "INSERT");
        press(Qt::Key_F5);
        dialogs.yes("1번 판넬로").yes("송장을 인쇄 합니까?").error("서버가 거절");
        type("56\n\n");
        EXPECT_TRUE(wait_until([&] { return dialogs.all_seen(); }));
    }
    EXPECT_EQ(box("text27"), "1 호기 송장 발행실패.   확인요.");
    // A report that arrives while the link is off is ignored: the order stays queued and the
    // plan's totals still count one ticket.
    panel->start_load();
    dialogs.ok("1호기 통신 OFF 상태!");
    click(find(form(), "Label9"));
    EXPECT_EQ(queued(), L{"5678"});
    EXPECT_EQ(plan_totals(1), "1|6.00|24.00");
}

// The panel may begin a load while the question is open, which moves every slot up by one. The
// deletion must hold on to the order that was asked about, not to its slot number.
TEST_F(Console, ADeletionFollowsItsOrderOrIsRefused) {
    start();
    for (const char* truck : {"34", "56", "90"})
        enter_order(truck);
    click_cell(list(), 1, 0);
    // While this question is open truck 1234 leaves, so 5678 moves from slot 2 to slot 1. It is
    // still the one deleted, and 9012 remains.
    dialogs.yes("1호기 2 번 생산 자료를 삭제합니까?", [&](QMessageBox&) { panel->start_load(); });
    press(Qt::Key_Delete);
    EXPECT_TRUE(wait_until([&] { return box("text27") == "1 호기 삭제성공"; }));
    EXPECT_EQ(queued(), L{"9012"});
    EXPECT_EQ(panel->unread().right(136).mid(20, 4), "9012");

    press(Qt::Key_Delete); // Nothing is selected any more.
    click_cell(list(), 0, 0);
    // This time the order asked about is itself the one that the panel takes, so there is nothing
    // left to delete and the dispatcher is told so.
    dialogs.yes(" 1 번", [&](QMessageBox&) { panel->start_load(); }).ok("이미 대기열에서");
    press(Qt::Key_Delete);
    EXPECT_TRUE(wait_until([&] { return dialogs.all_seen(); }));
}

// As with a deletion, an edit is tied to its order. Truck 5678 is opened from slot 2, moves to
// slot 1 when the panel starts a load, and its new 3.50 lands there, leaving 9012 untouched.
TEST_F(Console, AnEditFollowsItsOrderOrIsRefused) {
    start();
    for (const char* truck : {"34", "56", "90"})
        enter_order(truck);
    dialogs.yes("2번 생산지시를 수정 합니까?");
    click_cell(list(), 1, 0, Click::Right);
    EXPECT_EQ(box("Text35"), "박기사");
    panel->start_load();
    type("3.5\n3.5\n");
    confirm_order();
    EXPECT_EQ(shown_rows(list(), {4, 5}).mid(0, 3), (L{"3.50|5678", "6.00|9012", "0.00|"}));

    dialogs.yes("1번 생산지시를 수정");
    click_cell(list(), 0, 0, Click::Right);
    // The order being edited goes into production before it is confirmed. Saving it now would
    // overwrite or duplicate another load, so it is refused.
    panel->start_load();
    dialogs.yes("1번 판넬로").ok("이미 대기열에서");
    type_into(form(), "Text23", "\n");
    EXPECT_EQ(queued(), L{"9012"});
}

// The panel already holds both orders. Editing the first one down to no production takes it out of
// the queue, so the panel must be sent 5678 as its new first load.
TEST_F(Console, AnEditNeverLeavesThePanelWithAnOrderThatTheQueueHasLost) {
    start();
    enter_order("34");
    enter_order("56");
    // Reads exactly the two frames of the two orders, so that the next frame read is the one sent
    // because of the edit.
    panel->frame(2 * 136);
    dialogs.yes("1번 생산지시를 수정");
    click_cell(list(), 0, 0, Click::Right);
    type_into(form(), "Text21", "0\n");
    confirm_order();
    EXPECT_EQ(tickets(), L{"1|1|1234|6.00"});
    EXPECT_EQ(panel->frame().mid(20, 4), "5678");

    dialogs.yes("1번 생산지시를 수정");
    click_cell(list(), 0, 0, Click::Right);
    // An edit that ends in an invalid plan is refused as a whole: the original order remains
    // queued.
    type_into(form(), "Text8", "9\n");
    type_into(form(), "Text22", "56\n");
    dialogs.ok("예정 번호가 없습니다");
    type_into(form(), "Text23", "\n");
    EXPECT_EQ(queued(), L{"5678"});
}

// The queue still advances while frames are held back, so the frame released by F11 carries 5678,
// the load that is first by then.
TEST_F(Console, F12HoldsUnit1sFramesBackUntilAUnit1Action) {
    start();
    enter_order("34");
    enter_order("56");
    press(Qt::Key_F12);
    panel->unread();
    panel->start_load();
    EXPECT_EQ(panel->unread(), "");
    press(Qt::Key_F11);
    EXPECT_EQ(panel->frame().mid(20, 4), "5678");
    dialogs.ok("재전송 완료 !!");
    click(find(form(), "Label9"));
}

// Calls routines directly through their members, flags and hidden widgets, as no key or button of
// the ordinary flow leads to them.
TEST_F(Console, TheRoutinesThatNothingRequestsWork) {
    start();
    enter_order("34");
    enter_order("56");
    Unit& unit = form()->dispatch().unit(1);
    dialogs.yes("1호기 1 번 생산 자료를 인쇄합니까?");
    for (const char* message : {"1 호기 송장인쇄", "1 호기 이미 인쇄 하였슴"}) {
        // Setting the member to a slot's id requests a ticket by hand, and the result shows up
        // later, hence the wait. The second request for the same slot finds it already printed.
        form()->queue_list(1).수동발행 = unit.queue.id_at(1);
        EXPECT_TRUE(wait_until([&] { return box("text27") == message; }));
    }
    panel->start_load();
    EXPECT_EQ(tickets(), L{"1|1|1234|6.00"}) << "the panel's report brings no second ticket";
    form()->queue_list(1).click_chk();
    EXPECT_EQ(box("text33"), "1 호기 1벳치 생산중!!!");

    // With both flags set, Enter tickets the next load and empties the queue without a report from
    // the panel.
    unit.prt_flag = unit.다음차 = true;
    press(Qt::Key_Return);
    EXPECT_EQ(tickets().size(), 2);
    EXPECT_EQ(queued(), L{});

    panel->unread();
    form()->dispatch().link().bp1_send();
    // The literal is split after \x02 because a hex escape takes every hex digit that follows it;
    // joined, it would swallow the 8 and the zeros.
    EXPECT_EQ(panel->frame().left(14), "\x02"
                                       "80 0000000001");
    find(form(), "PanelTest")->show();
    click(find(form(), "계량완료"));
    EXPECT_EQ(box("text27"), "E");
    find<QTimer>(form(), "Timer10")->start(1);
    EXPECT_TRUE(wait_until([&] { return box("text27").contains("이상한 내용"); }));
    form()->entry_row(1).규격찾기("2001");
    EXPECT_EQ(box("Text19"), "25-021-12");

    unit.pbSangSan = true;
    // Measured on the plant's clock: with a load in production the wait for reports gives up after
    // 3 seconds, and the message then shows T for unit 1 and F for unit 2.
    const auto before = plant.clock.steady();
    form()->dispatch().wait_for_reports();
    EXPECT_EQ(std::chrono::round<std::chrono::seconds>(plant.clock.steady() - before).count(), 3);
    EXPECT_EQ(box("text27"), "통신 확인중1호기:T2호기:F");
}

// Finishing plan 1 moves it to the end of the grid and the row goes on to plan 2.
TEST_F(Console, APlanChangesStateAndIsDeletedWithItsTicketsOrNotAtAll) {
    start();
    enter_order("34");
    click_cell(plans(), 0, PlanGrid::No, Click::Right);
    click(find(form(), "finish"));
    EXPECT_EQ(shown_rows(plans(), {0}), (L{"2", "3", "1"}));
    EXPECT_EQ(box("Text8"), "2");
    type_into(form(), "Text22", "A1");
    click_cell(plans(), 2, PlanGrid::No, Click::Right);
    EXPECT_EQ(entry(), (L{"", "", "", "", ""})) << "a finished plan proposes nothing, not even 0";
    EXPECT_EQ(box("Text22"), "A1");

    const QString question = "예정( 1)을 삭제합니까?", shipped = "출하량이 있습니다.삭제하시겠습니까?";
    {
        const FailingStatement fault(station().nhnd, 2, "DELETE");
        // The load starts while the first question is open, so the plan has shipped by the time it
        // is answered and a second question follows. The refused DELETE must leave the plan with
        // its totals.
        dialogs.yes(question, [&](QMessageBox&) { panel->start_load(); }).yes(shipped).error("서버가 거절");
        click(find(form(), "delete"));
    }
    EXPECT_EQ(plan_totals(1), "1|6.00|24.00");
    dialogs.yes(question).yes(shipped);
    click(find(form(), "delete"));
    EXPECT_EQ(tickets(), L{});
    // Plans 2 and 3 remain, so the planned total is 10.00 + 4.25 = 14.25, with nothing shipped.
    EXPECT_EQ((L{box("text27"), box("text1"), box("text2")}), (L{"예정( 1)을 삭제 했습니다.", "14.25", "0.00"}));
}

// The shipped amount is looked at after the answer, not before the question: plan 1 ships in
// between and is kept, while the unshipped plan 2 goes.
TEST_F(Console, ThePlainDeletionSparesAPlanThatHasShipped) {
    start();
    enter_order("34");
    auto* grid = find<PlanGrid>(form(), "grid3");
    dialogs.yes("삭제 하시겠습니까?", [&](QMessageBox&) { panel->start_load(); }).ok("삭제가 안됩니다.");
    grid->delete_unshipped();
    press(Qt::Key_Down);
    dialogs.yes("삭제 하시겠습니까?");
    grid->delete_unshipped();
    EXPECT_EQ(shown_rows(grid, {0}), (L{"1", "3"}));
}

TEST_F(Console, ATripTableHeldAtTheStartIsCountedOnceFreeAndNoTicketAsksForIt) {
    const QString trips_file = plant.folder().path(차량일운행::file().path);
    std::optional<LocalTable> held(std::in_place, trips_file, LocalTable::Exclusive); // As the table tool holds it.
    plant.shipping.execute("INSERT INTO songjang (DATE, CONO, CNO, NAME, LUBE, BNO, CHEK, CHEK_CONT, TIME) VALUES "
                           "('2026-03-05', 1, '1234', '김기사', 6, '1', 0, '', '0900')");
    dialogs.ok("다른 곳에서 사용 중인 테이블입니다: " + trips_file);
    start();
    EXPECT_TRUE(dialogs.all_seen());
    Grid* trips = find<Grid>(find(form(), "car_review1"), "grid2");
    EXPECT_EQ(shown_rows(trips), L{});
    // Using the table while it is not open fails with an error that names its file, rather than
    // appearing to work.
    const Error unopened = *failure_of([&] { station().c_차량일운행.append_all({}); });
    EXPECT_THAT(unopened.message(), Says("테이블이 열려 있지 않습니다: " + trips_file));

    // Said once: the tickets go on without a box, and the table waits.
    enter_order("90");
    panel->start_load();
    EXPECT_EQ(shown_rows(trips), L{});

    // Free, it is made anew at the next ticket and counts the day's tickets from the server.
    held.reset();
    enter_order("90");
    // The count includes the ticket issued while the table was held: 9012 has tickets 2 and 3,
    // hence 2 trips, and 1234 has the one stored before the start.
    panel->start_load();
    EXPECT_EQ(shown_rows(trips, {0, 1, 2}), (L{"1234|김기사|1", "9012|최기사|2"}));
    EXPECT_EQ(tickets({songjang::CONO, songjang::CNO}), (L{"1|1234", "2|9012", "3|9012"}));
}

TEST_F(Console, SettingsHeldAtTheStartAreReadAtTheFirstTicketAfterTheyAreFree) {
    const QString settings_file = plant.folder().path(etc::file().path);
    std::optional<LocalTable> held(std::in_place, settings_file, LocalTable::Exclusive);
    dialogs.ok("다른 곳에서 사용 중인 테이블입니다: " + settings_file);
    start();
    EXPECT_TRUE(dialogs.all_seen());
    // Shows through two widgets whether the settings were read. isVisibleTo() asks about the check
    // box's own state inside the form, whether or not the form's window is showing.
    const auto opened = [&] {
        return L{QString::number(find(form(), "Command7")->isEnabled()),
                 QString::number(find(form(), "Check4")->isVisibleTo(form()))};
    };
    EXPECT_EQ(opened(), (L{"0", "0"}));
    enter_order("90");
    panel->start_load();
    EXPECT_EQ(opened(), (L{"0", "0"})) << "still held, and said only once";

    held.reset();
    enter_order("90");
    panel->start_load();
    EXPECT_EQ(opened(), (L{"1", "1"}));
    EXPECT_EQ(tickets({songjang::CONO, songjang::CNO}), (L{"1|9012", "2|9012"}));
}

// The day's totals and the vehicle panel deliberately differ in which tickets they count, and the
// rows below are chosen to tell the two apart.
TEST_F(Console, TheTotalsAndTheVehiclePanelEachCountTheirOwnTickets) {
    plant.shipping.execute(
        "INSERT INTO songjang (DATE, CONO, CNO, NAME, LUBE, BNO, CHEK, CHEK_CONT, TIME) VALUES "
        "('2026-03-05', 1, '1234', '김기사', 6, '1', 2, '재발', '0900'), ('2026-03-05', 2, '1234', '김기사', 5, '1', 1, '삭제', '0800'), "
        "('2026-03-05', 3, '1234', '교대', 4, '2', NULL, '', '0700'), ('2026-03-05', 4, '5678', '박기사', 3, '1', 5, '탕수', ''), "
        "('2026-03-05', 5, '5678', '박기사', 2, '3', 0, '', ''), ('2026-03-04', 1, '1234', '김기사', 6, '1', 0, '', ''), "
        "('2026-03-01', 1, '9012', '최기사', 6, '1', 0, '', ''), ('2026-02-28', 1, '1234', '김기사', 6, '1', 0, '', '')");
    plant.shipping.execute("INSERT INTO wator (wDate, CONO, CNO, NAME) VALUES ('2026-03-05', 1, '5678', '박기사'), "
                           "('2026-03-02', 1, '5678', '박기사'), ('2026-03-05', 2, '9012', '최기사')");
    start();
    // Unit 1 counts only ticket 1 (6.00), as those with CHEK 1 and 5 are left out; unit 2 counts
    // ticket 3 (4.00); the one with BNO 3 is in neither. That makes 2 tickets, and 44.25 planned
    // less 10.00 leaves 34.25.
    EXPECT_EQ((L{box("text2"), box("text5"), box("text3"), box("text4")}), (L{"6.00", "4.00", "34.25", "2"}));
    QWidget* vehicles = find(form(), "car_review1");
    Grid* trips = find<Grid>(vehicles, "grid2");
    // One row per truck and driver, with tickets of the day and the month, then water trips of the
    // day and the month. 1234 with 김기사 has 2 today, the deleted one included, and 3 in March; the
    // February ticket is not counted.
    EXPECT_EQ(shown_rows(trips), (L{"1234|교대|1|1|0|0|0", "1234|김기사|2|3|0|0|0", "5678|박기사|2|2|1|2|0"}));

    enter_order("90");
    const QString dispatcher_at = focused();
    panel->start_load();
    EXPECT_EQ(shown_rows(trips).last(), "9012|최기사|1|2|1|1|0");
    // Counts rows, not trucks: 1234 appears once for each of its two drivers.
    EXPECT_EQ(shown(vehicles, "text1"), "운행: 4대");
    EXPECT_EQ((L{shown(vehicles, "text18"), focused()}), (L{"1234", dispatcher_at}))
        << "the step shows the first row and leaves the keyboard alone";
    enter_order("90");
    click_cell(trips, 2, 0);
    panel->start_load();
    EXPECT_EQ(shown_rows(trips).last(), "9012|최기사|2|3|1|1|0");
    EXPECT_EQ((L{shown(vehicles, "text18"), focused(), QString::number(trips->currentIndex().row())}),
              (L{"5678", "grid2", "2"}))
        << "nothing moves under a dispatcher who works in the panel";

    click_cell(trips, 1, 0);
    dialogs.form("car_disp1", [&](QWidget& sites) {
        EXPECT_FALSE(form()->isEnabled());
        // The truck's list covers both drivers, is sorted by time and leaves the deleted ticket
        // out: 4.00 + 6.00 = 10.00 in 2 trips.
        EXPECT_EQ(shown_rows(find<Grid>(&sites, "Grid1"), {3, 4}), (L{"0700|4.00", "0900|6.00"}));
        EXPECT_EQ((L{shown(&sites, "vehicle"), shown(&sites, "trips"), shown(&sites, "total")}),
                  (L{"1234호(김기사)", "총 2 회", "10.00"}));
        dialogs.ok(" 8 : ");
        press(Qt::Key_P, Qt::ControlModifier);
        press(Qt::Key_Return);
    });
    click(find(vehicles, "text18"));
    EXPECT_EQ(read_file(plant.folder().path("REPORT1.DOC")).count('\r'), 8);
    EXPECT_EQ(focused(), "grid2");

    const int height = vehicles->height();
    click(find(vehicles, "enlarge"));
    EXPECT_EQ(vehicles->height(), height + 350);
    EXPECT_TRUE(form()->rect().contains(vehicles->geometry()));

    plant.shipping.execute("DROP TABLE wator");
    // Only the water trips are lost, shown as 0; the ticket counts come from another table and
    // stay right.
    dialogs.ok("SQL ERROR ").ok("SQL ERROR ");
    form()->rebuild_vehicles();
    EXPECT_EQ(shown_rows(trips).at(2), "5678|박기사|2|2|0|0|0");
}

// A truck's first ticket of the day counts its trips as the start does: together, or else one count at a time.
TEST_F(Console, ATripCountThatCannotBeTakenStopsNoTicket) {
    plant.shipping.execute("INSERT INTO songjang (DATE, CONO, CNO, NAME, LUBE, BNO, CHEK) VALUES "
                           "('2026-03-02', 1, '1234', '김기사', 6, '1', 0)");
    // Breaks the water-truck queries only. The combined count fails first, then each of the two
    // water counts on its own, which makes the three dialogs below.
    plant.shipping.execute("ALTER TABLE wator RENAME COLUMN wDate TO wDay");
    dialogs.yes("no such column: wDate").ok("SQL ERROR ").ok("SQL ERROR ");
    start();
    EXPECT_TRUE(dialogs.all_seen());
    enter_order("34");
    panel->start_load();
    EXPECT_TRUE(dialogs.all_seen());
    // The earlier ticket has no plan, so its code reads 0. Ticket numbers start again each day, so
    // both are number 1.
    EXPECT_EQ(tickets(), (L{"1|0|1234|6.00", "1|1|1234|6.00"})) << "the earlier day's and the new one";
    EXPECT_EQ(shown_rows(find<Grid>(find(form(), "car_review1"), "grid2")), L{"1234|김기사|1|2|0|0|0"});
}

TEST(ConsolePicture, OfTheSamplePlant) {
    // The declaration order matters: the console needs the plant and panel to exist, and locals
    // are destroyed in reverse, so it goes first.
    Dialogs dialogs;
    Plant plant(Backend::SQLite, Plant::Sample);
    TestPanel panel(plant);
    Running<ConsoleForm> console(plant);
    for (const char* truck : {"01", "15", "27", "38"}) {
        dialogs.yes("1번 판넬로");
        press(Qt::Key_F5);
        type(truck + QString("\n\n"));
        press(Qt::Key_Down);
    }
    panel.start_load();
    save_picture(console.form(), "zarvo");
    EXPECT_EQ(console.window().size(), QSize(1020, 715));

    dialogs.form("car_disp1", [](QWidget& form) {
        save_picture(&form, "car_disp1");
        press(Qt::Key_Escape);
    });
    click(find(find(console.form(), "car_review1"), "text18"));
}

/// Whether a box shows its text whole: QLineEdit keeps two pixels on either side within the style's contents.
bool shows_whole(const QLineEdit* box) {
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box);
    const QMargins margins = box->textMargins();
    // Example: contents 100 pixels wide without text margins hold a text of up to 96.
    return box->fontMetrics().horizontalAdvance(box->text()) <= contents.width() - margins.left() - margins.right() - 4;
}

/// Whether a cell's text fits between the margins that the style keeps.
bool shows_whole(const Grid* grid, const QModelIndex& cell) {
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.rect = grid->visualRect(cell);
    option.widget = grid;
    // Asks the grid's own delegate for the text and font that it would paint, since measuring the
    // model's raw text could give another width. The cast holds only for grids that use
    // WholeTextCells.
    static_cast<const WholeTextCells*>(grid->itemDelegate())->initStyleOption(&option, cell);
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    // An empty text counts as not shown, so a cell that lost its name cannot pass as one that
    // fits.
    return !option.text.isEmpty() &&
           QFontMetrics(option.font).horizontalAdvance(option.text) <= option.rect.width() - 2 * margin;
}

TEST(ConsolePicture, ALongSiteNameShowsWholeUnderTheQueueListWithOneUnitOrTwo) {
    // The widest that the 30 bytes of a site hold: 15 Korean letters, 20 characters of Korean and figures, or 30
    // capitals and figures.
    const QString korean = "솔빛마을아파트제일공구신축공사", mixed = "새솔로 1-2구간 확장 A공구 31차",
                  latin = "HYUNDAI ENG MOKPO NAMAK 2BL-A1";
    // The second panel is attached before the console starts, and each round builds everything
    // anew, so the layout is tested from a fresh start with either number of units.
    for (const int units : {1, 2}) {
        Dialogs dialogs;
        Plant plant(Backend::SQLite, Plant::Sample);
        const TestPanel first(plant);
        std::optional<TestPanel> second;
        if (units == 2)
            second.emplace(plant, 2);
        plant.shipping.execute("UPDATE yejung SET HYUN = ? WHERE CODE = 1", {korean});
        plant.shipping.execute("UPDATE yejung SET HYUN = ? WHERE CODE = 5", {mixed});
        plant.shipping.execute("UPDATE yejung SET HYUN = ? WHERE CODE = 2", {latin});
        Running<ConsoleForm> console(plant);
        ConsoleForm* form = console.form();
        ASSERT_EQ(console.window().size(), QSize(1020, 715));
        EXPECT_FALSE(find(form, "Label33")->isVisible()) << "the time box has no caption";

        auto* site = find<QLineEdit>(form, "Text24");
        auto* plans = find<Grid>(form, "grid3");
        // Rows 4, 1 and 0 hold plans 5, 2 and 1. Row 0 comes last, so the Korean name is the one
        // in the saved picture.
        for (const auto& [row, name] : {std::pair{4, mixed}, {1, latin}, {0, korean}}) {
            click_cell(plans, row, PlanGrid::Customer);
            EXPECT_EQ(site->text(), name);
            EXPECT_TRUE(shows_whole(site)) << units << " unit(s), " << name.toStdString();
            EXPECT_TRUE(shows_whole(plans, plans->model()->index(row, PlanGrid::Site))) << name.toStdString();
        }
        const auto* list = find<Grid>(form, "List1");
        const auto left = [&](const QWidget* widget, int x = 0) { return widget->mapTo(form, QPoint(x, 0)).x(); };
        // The boxes are listed in the order of the queue list's columns, and each must start
        // exactly where its column does; both positions are converted to the form's coordinates to
        // be comparable.
        for (int column = 0; const char* box : {"Text8", "Text16", "Text19", "Text20", "Text21", "Text22"})
            EXPECT_EQ(left(find(form, box)), left(list->viewport(), list->columnViewportPosition(column++))) << box;
        EXPECT_LE(left(site, site->width()), left(list, list->width()));
        save_picture(form, units == 1 ? "zarvo_long_site" : "zarvo_two_units_long_site");
    }
}

// A load without its ticket is named on the message line with why, which the dispatcher must read whole.
TEST(ConsolePicture, ALongMessageShowsWholeOnTheMessageLine) {
    Dialogs dialogs;
    Plant plant(Backend::SQLite, Plant::Sample);
    const TestPanel first(plant);
    Running<ConsoleForm> console(plant);
    const QString text =
        "1 호기 송장 발행실패.   확인요. 송장 없음: 예정 2번, 차량 1201, 6.00㎥ - 2026.12.30 작업인데 보고 "
        "있는 날짜가 2026.12.29입니다, 2026.12.29 예정 2번은 보람하우징 / 달빛리 전원주택";
    console.form()->show_message(text);
    const auto* line = find<QLineEdit>(console.form(), "text27");
    // Equality first rules out that the box cut the text; only then does measuring its width prove
    // that the whole message can be read.
    EXPECT_EQ(line->text(), text);
    EXPECT_TRUE(shows_whole(line));
    save_picture(console.form(), "zarvo_long_message");
}

TEST(ConsolePicture, WithTwoUnitsAndOfAFullDaysTickets) {
    Dialogs dialogs;
    Plant plant(Backend::SQLite, Plant::Sample);
    const TestPanel first(plant), second(plant, 2);
    plant.configure(1, "11");
    plant.configure(5, "2");
    Running<ConsoleForm> console(plant);
    for (const char* truck : {"01", "15"}) {
        dialogs.yes("1번 판넬로");
        press(Qt::Key_F5);
        type(truck + QString("\n\n"));
    }
    save_picture(console.form(), "zarvo_two_units");
    EXPECT_EQ(console.window().size(), QSize(1020, 715));

    click(find(console.form(), "Command11"));
    // The handler is registered before Command7 is clicked, and its click on Command1 closes the
    // ticket screen so that the test can go on.
    dialogs.form("sujung", [](QWidget& form) {
        save_picture(&form, "sujung");
        click(find(&form, "Command1"));
    });
    click(find(console.form(), "Command7"));
}

} // namespace
} // namespace remicon
