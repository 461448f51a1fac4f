/*
 * Corrects, modifies, moves and diverts the tickets of one small day, then checks the ticket row
 * together with the totals of its plan. The calls go through the station, while the results are
 * read back from the server with ticket() and totals(). Each test runs on both databases and
 * starts from the rows that TicketDesk inserts, so the expected figures can be worked out by hand.
 * The last test fails the rules at one statement after another and compares snapshots from
 * everything().
 */
#include "frame/unprinted_tickets.h"
#include "schema/local.h"
#include "ticket_desk.h"
#include "tickets/plan_corrections.h"
#include "tickets/ui/correction_steps.h"

namespace remicon {
namespace {

using namespace print_buffer;
using enum Correction;

class Corrections : public OnBothDatabases, public TicketDesk {
protected:
    Corrections() : TicketDesk(GetParam()) { start(); }

    // Stands in for the form: loads the ticket into song3_prt, lets the caller change that record,
    // writes it back and stores it. The second ticket(number) is read before the store, so it is
    // still the ticket as the server has it, even when the edit moves it to another date.
    TicketChange modify(int number, const std::function<void(Row&)>& edit) {
        load_for_modified_issue(station(), ticket(number));
        Row record = station().song3_prt.first();
        edit(record);
        station().song3_prt.rewrite({record});
        return store_modified_issue(station(), ticket(number));
    }
};
ON_BOTH_DATABASES(Corrections);

// The steps build on each other, since each corrects the ticket as the step before left it. A
// step's reason is its index, so the number in REMK tells which step last wrote it: after step 3
// it is still 사유1, because deleting a ticket that was already returned changes the word but
// neither the reason nor the plan. Steps 7 and 13 both restore a ticket of status 5: by key
// nothing happens, with the default style it goes back to 0 and the plan to 3 trips.
TEST_P(Corrections, EachLeavesItsStatusAndOnlySomeReachThePlan) {
    const CorrectionStyle by_key{CorrectionStyle::AdjustByOne, false};
    const struct {
        Correction correction;
        CorrectionStyle style;
        const char *ticket, *plan;
    } steps[] = {{Restore, {}, "0|||1", "3|15.00|15.00"},
                 {Return, {}, "1|회차|사유1|1", "2|10.00|20.00"},
                 {Return, {}, "1|회차|사유1|1", "2|10.00|20.00"},
                 {Delete, by_key, "1|삭제|사유1|1", "2|10.00|20.00"},
                 {Return, by_key, "1|회차|사유4|1", "2|10.00|20.00"},
                 {Restore, by_key, "0|복구|사유4|1", "3|15.00|15.00"},
                 {TripOnly, {}, "5|탕수|사유4|1", "3|15.00|15.00"},
                 {Restore, by_key, "5|탕수|사유4|1", "3|15.00|15.00"},
                 {Delete, by_key, "1|삭제|사유4|1", "2|10.00|20.00"},
                 {Reprint, {}, "2|재발|사유4|1", "2|10.00|20.00"},
                 {SwapUnit, {}, "4|호기|사유4|2", "2|10.00|20.00"},
                 {SwapUnit, {}, "4|호기|사유4|1", "2|10.00|20.00"},
                 {TripOnly, {}, "5|탕수|사유4|1", "2|10.00|20.00"},
                 {Restore, {}, "0|복구|사유4|1", "3|15.00|15.00"}};
    // Kept for the last check: once the row is deleted, ticket(2) has nothing to return.
    const Row first = ticket(2);
    for (int step = 0; const auto& each : steps) {
        SCOPED_TRACE(step);
        correct_ticket(station(), ticket(2), each.correction, each.style, "사유" + QString::number(step++));
        EXPECT_EQ(ticket(2, {CHEK, CHEK_CONT, REMK, BNO}), each.ticket);
        EXPECT_EQ(totals(1), each.plan);
    }
    // The day before also has a ticket 2 of a plan 1, so a correction that looked for the number
    // without the date would show here.
    EXPECT_EQ(plant.shipping.scalar(CHEK_CONT, "SELECT CHEK_CONT FROM songjang WHERE DATE = '2026-03-04'"), "");

    // A unit that is empty, 0 or 9 has no partner to swap with. The refusal must come before the
    // status is written, so CHEK is still 0.
    for (const char* unit : {"", "0", "9"}) {
        plant.shipping.execute("UPDATE songjang SET BNO = ? WHERE CONO = 1", {QString(unit)});
        EXPECT_EQ(correct_ticket(station(), ticket(1), SwapUnit).refusal, Refusal::NoPartnerUnit);
        EXPECT_EQ(ticket(1)[CHEK], 0);
    }
    plant.shipping.execute("DELETE FROM songjang WHERE CONO = 2");
    EXPECT_EQ(correct_ticket(station(), first, Delete).refusal, Refusal::TicketGone);
}

TEST_P(Corrections, ADeletedOrReturnedTicketNoLongerWaitsForItsPaperAndTheListsKeepItsWord) {
    const QDate day = ticket(1)[DATE];
    // Opens the table anew on each call, so it counts what a restarted station would find on disk.
    const auto kept = [&] { return LocalTable(station().path_of(unprinted::file())).select().size(); };
    const GridColumn status_column = with_print_state(station(), GridColumn{"구분", CHEK_CONT});
    const auto shown = [&](int number) { return std::get<QString>(status_column.value(ticket(number))); };
    for (int number : {1, 2})
        ticket_unprinted(station(), day, number, "프린터가 받지 않습니다.");
    EXPECT_EQ(shown(1), QString("미인쇄"));
    EXPECT_EQ(kept(), 2);

    correct_ticket(station(), ticket(2), Delete, {}, "취소");
    EXPECT_THAT(station().notices.text(), Says("송장 1번 인쇄실패"));
    correct_ticket(station(), ticket(1), Return, {}, "회송");
    EXPECT_EQ(station().notices.text(), QString()) << "neither needs its paper any more";
    EXPECT_EQ(kept(), 0) << "nor after a restart";

    // Deleted at another station, a ticket that this one did not print shows as deleted, not as waiting.
    ticket_unprinted(station(), day, 2, "프린터가 받지 않습니다.");
    // The list holds ticket 2 again, but its status on the server is 1 and that word wins.
    // Restoring it brings 미인쇄 back without another call to ticket_unprinted.
    EXPECT_EQ(shown(2), QString("삭제"));
    correct_ticket(station(), ticket(2), Restore);
    EXPECT_EQ(shown(2), QString("미인쇄"));
}

TEST_P(Corrections, RetotallingCountsAllButStatusOneAndTakesNullsAsZero) {
    // Ticket 1 gets null, ticket 2 gets 5, tickets 3 and 4 get 1. Plan 1 then counts 6 + 5 = 11
    // and has 30 - 11 = 19 left, while plan 2 counts nothing. The ticket 2 of the day before also
    // gets 5, and its 1.00 must stay out of the sum.
    plant.shipping.execute("UPDATE songjang SET CHEK = CASE CONO WHEN 1 THEN NULL WHEN 2 THEN 5 ELSE 1 END");
    // Plan 77 does not exist, and retotalling it must pass without an error.
    for (const int plan : {1, 2, 77})
        yejung_apply(station(), plan);
    EXPECT_EQ((L{totals(1), totals(2)}), (L{"2|11.00|19.00", "0|0.00|10.00"}));
}

TEST_P(Corrections, AModifiedIssueRetotalsThePlanThatItLeavesToo) {
    const QStringList untouched = everything();
    // Only the plan number changes here, so the customer, site and mix still belong to plan 1 and
    // do not fit plan 2.
    EXPECT_EQ(modify(2, [](Row& row) { row.set(CODE, 2); }).refusal, Refusal::NotOnAnyTicket);
    // Number 2 is already used on 4 March, so the ticket cannot move to that date.
    EXPECT_EQ(modify(2, [](Row& row) { row.set(DATE, {2026, 3, 4}); }).refusal, Refusal::NumberTaken);
    EXPECT_EQ(modify(2, [](Row& row) { row.set(DATE, {}); }).refusal, Refusal::NoDate);
    EXPECT_EQ(everything(), untouched);

    // With all four codes copied the ticket fits plan 2. Plan 1 keeps 6 + 4 = 10, and plan 2 gets
    // 3 + 2 = 5, which leaves 10 - 5 = 5.
    modify(2, [&](Row& row) { row.copy(ticket(3), {CODE, SCODE, HCODE, BCODE}).set(LUBE, 2); });
    EXPECT_EQ((L{totals(1), totals(2)}), (L{"2|10.00|20.00", "2|5.00|5.00"}));
    // Number 4 is free on 4 March. Plan 1 of the 5th is left with ticket 1 alone, 6.00 of 30.
    modify(4, [](Row& row) { row.set(DATE, {2026, 3, 4}); });
    EXPECT_EQ(totals(1), "1|6.00|24.00");
}

TEST_P(Corrections, MovingAllHandsTheFiguresOnlyToAPlanThatHasNone) {
    const Fields figures{yejung::YE, yejung::NUGE, yejung::CH, yejung::JAN};
    plant.shipping.execute("UPDATE songjang SET CHEK = 1 WHERE CONO = 2");
    plant.shipping.execute("UPDATE songjang SET BCODE = '2001' WHERE CONO = 4");
    const QStringList untouched = everything();
    EXPECT_EQ(move_tickets(station(), ticket(1), 9), Refusal::NoSuchPlan);
    // Moving to its own plan must not even retotal: ticket 2 was set to status 1 directly in the
    // table, so a new count would turn 3 trips into 2.
    move_tickets(station(), ticket(1), 1);
    EXPECT_EQ(everything(), untouched);

    // Ticket 4 stays behind because its BCODE was changed. Plan 3 has no figures, so it takes
    // those of plan 1 as they stand, 3 trips and 15.00, although only two tickets moved.
    move_tickets(station(), ticket(1), 3);
    EXPECT_EQ(tickets({CODE, SAHO, CHEK}), (L{"3|가람토건|0", "3|가람토건|1", "2|새솔시청|0", "1|한울건설|0"}));
    EXPECT_EQ((L{totals(1, figures), totals(3, figures)}), (L{"30.00|0|0.00|0.00", "30.00|3|15.00|15.00"}));
    // Plan 2 has figures of its own and keeps them. The moved ticket does not take over its phone
    // number 555-02.
    move_tickets(station(), ticket(1), 2);
    EXPECT_EQ(totals(2, figures), "10.00|1|3.00|7.00");
    EXPECT_EQ(ticket(1, {CODE, H_TEL}), "2|");
}

TEST_P(Corrections, APlanThatTakesTicketsOverKeepsItsRemainderTrue) {
    plant.shipping.execute("UPDATE yejung SET YE = 100, JAN = 100 WHERE CODE = 3");
    move_tickets(station(), ticket(1), 3);
    // Plan 3 already plans 100, so it takes only the shipped 15.00 and the remainder becomes 100 -
    // 15 = 85.
    EXPECT_EQ(totals(3), "3|15.00|85.00");

    // The reverse case: 3.00 shipped but nothing planned. Plan 2 keeps its shipped figure, takes
    // the planned 100 and has 97 left.
    plant.shipping.execute("UPDATE yejung SET YE = 0, JAN = -3 WHERE CODE = 2");
    move_tickets(station(), ticket(1), 2);
    EXPECT_EQ(totals(2), "1|3.00|97.00");
}

TEST_P(Corrections, ADivertedLoadIsBilledOnceToItsNewPlan) {
    plant.shipping.execute("UPDATE songjang SET REMK = '비고' WHERE CONO = 2");
    EXPECT_EQ(divert_load(station(), ticket(2), 9, "0930").refusal, Refusal::NoSuchPlan);
    // The truck returned is the one plan 2 held in F_CARNO before the load came. Afterwards the
    // plan holds 5678 and the time 0930.
    EXPECT_EQ(divert_load(station(), ticket(2), 2, "0930").previous_truck, "1234");
    // The first diversion gave ticket 2 status 1, so the same load cannot be diverted twice.
    EXPECT_EQ(divert_load(station(), ticket(2), 2, "0930").refusal, Refusal::NotATrip);
    // Ticket 5 takes the next free number of the day. It is the second trip of plan 2, and its
    // running total is 3 + 5 = 8.
    EXPECT_EQ(tickets({CONO, CODE, CHEK, CHEK_CONT, NUGE1, NUGE2}),
              (L{"1|1|0||1|6.00", "2|1|1|회차|2|11.00", "3|2|0||1|3.00", "4|1|0||2|10.00", "5|2|0||2|8.00"}));
    EXPECT_EQ(ticket(5, {SAHO, BHAP, H_TEL, TIME, CNO, LUBE, BNO, REMK}),
              "새솔시청|25-021-12|555-02|0930|5678|5.00|1|비고");
    EXPECT_EQ((L{totals(1), totals(2), totals(2, {yejung::F_TIME, F_CARNO})}),
              (L{"2|10.00|20.00", "2|8.00|2.00", "0930|5678"}));
}

TEST_P(Corrections, WhicheverStatementFailsNothingChanges) {
    // The rules run one after another on the same rows, so the order matters. The seeded trips are
    // already numbered correctly, and renumber_trips has something to change only after ticket 1
    // is deleted.
    const std::function<void()> rules[] = {[&] { correct_ticket(station(), ticket(1), Delete); },
                                           [&] { renumber_trips(station(), 1); },
                                           [&] { modify(4, [](Row& row) { row.set(LUBE, 1); }); },
                                           [&] { edit_ticket(station(), ticket(2), ticket(2).set(LUBE, 2), {LUBE}); },
                                           [&] { divert_load(station(), ticket(2), 2, "0930"); },
                                           [&] { move_tickets(station(), ticket(4), 3); }};
    for (const auto& rule : rules) {
        const QStringList before = everything();
        // Each round fails one statement later than the last, until the rule gets through without
        // an error. A failed round must leave everything as it was, and the successful one must
        // change something.
        for (int nth = 1, done = false; !done; ++nth) {
            // Ties the handler to this round, so that counters of earlier rounds are not called
            // again.
            QObject watch;
            int statements = 0;
            bool committed = false;
            station().nhnd.about_to_run.on(&watch, [&](const QString& sql) {
                // COMMIT is itself counted and can be made to fail. Statements after it pass,
                // because by then the change can no longer be undone.
                if (!committed && ++statements == nth)
                    throw Error(Error::ServerRefused, "거부", sql);
                committed |= sql == "COMMIT";
            });
            done = !failure_of(rule);
            ASSERT_EQ(everything() != before, done) << "statement " << nth;
            // Stops the loop if a rule never gets through.
            ASSERT_LT(nth, 40);
        }
    }
}

} // namespace
} // namespace remicon
