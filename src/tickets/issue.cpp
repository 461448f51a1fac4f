/*
 * Turns one queued load into a stored and printed ticket, for either unit. issue_ticket runs an
 * Issue, which first settles interrupted issues, then lets store write plan and ticket in one
 * transaction, and asks the server again if that fails. Only an Issued outcome goes on to printing
 * and the main form, both working from m_stored. Errors are collected in m_result instead of
 * thrown, so a late failure leaves the stored ticket standing. The ticket number in the slot links
 * queue and server: settle_interrupted_issues uses it to find out later what became of an order,
 * also of one put aside by hold_order.
 */
#include "tickets/issue.h"

#include "frame/server_programs.h"
#include "platform/text/dates.h"
#include "tickets/printing.h"
#include "tickets/ticket_store.h"
#include "vehicles/standby.h"
#include "vehicles/trip_table.h"

namespace remicon {
namespace {

using namespace songjang;

struct Stored {
    Row ticket;
    QString previous_truck;
};

// Serves both to build the stored ticket and to choose what print copies into the buffer, so a
// field added here reaches both.
const Fields& from_plan() {
    static const Fields fields{DATE, CODE,  SCODE, SAHO, HCODE, HYUN,   BCODE, BHAP, HONHWA,
                               GOL,  SIMEN, HON,   PRT,  S_GER, S_HYUN, S_TEL, H_TEL};
    return fields;
}

const Fields& from_slot() {
    static const Fields fields{CNO, NAME, MOLTAL, M_BCODE, M_BHAP, MOLLUBE, BNO};
    return fields;
}

// Expects a plan that already counts this trip, because the ticket carries the figures after it: a
// plan at 3 trips and 18, with a load of 6, gives NUGE1 4 and NUGE2 24. TIME comes from the plan
// too, where store has just put it.
Row ticket_for(const Row& plan, const Row& slot, int unit) {
    Row ticket = Row(table().structure).copy(plan, from_plan() + Fields{CHKMAN, ORDER_NO}).copy(slot, from_slot());
    ticket.set(TIME, plan[yejung::F_TIME]).set(LUBE, slot[ch_ip::s_lube]);
    ticket.set(NUGE1, plan[yejung::NUGE]).set(NUGE2, plan[yejung::CH]);
    return unit == 1 ? ticket.set(법인코드, "1").set(공장코드, "1") : ticket;
}

// The plan is kept as it was before this trip was counted, so that a refusal can show it.
struct Attempt {
    std::optional<Row> plan;      ///< The working day's plan of the slot's number.
    std::optional<Stored> stored; ///< Nothing when there is no such plan, or it is another job.
};

Attempt store(Station& station, Unit& unit, OrderId order, const std::optional<QDateTime>& batched) {
    const Row slot = unit.queue.slot(unit.queue.slot_of(order));
    const QDateTime now = batched.value_or(station.clock.now());
    return transact(station.nhnd, [&](Transaction& tx) -> Attempt {
        const std::optional<Row> before = lock_plan(tx, station.yydate, slot[ch_ip::code]);
        // Checked under the lock and before the first write, so a refusal leaves plan, ticket
        // numbers and slot as they were.
        if (!before || !Queue::is_queued_for(slot, *before))
            return {before, std::nullopt};
        Row plan = with_trips(*before, 1, slot[ch_ip::s_lube]).set(yejung::F_CARNO, slot[ch_ip::cno]);
        plan.set(yejung::F_TIME, ticket_time(slot[ch_ip::time], plan[yejung::SPC_TIME], station.yydate, now));
        tx->update(yejung::table(), *before, plan);

        const Row ticket = ticket_for(plan, slot, unit.number).set(CONO, next_ticket_number(tx, station.yydate));
        // This call and previous_truck take the database and not tx. They must stay inside the
        // block all the same, since the ticket has to be committed together with the plan that
        // counts it.
        송장입력2(station.nhnd, ticket);
        const Stored stored{ticket, previous_truck(station.nhnd, ticket)};
        // Last before the commit. A failure further up leaves the slot without a number, which
        // went_through takes as not stored; a failure here still abandons the whole transaction.
        unit.queue.update(order,
                          [&](Row& row) { row.set(ch_ip::cono, ticket[CONO]).set(ch_ip::s_date, ticket[DATE]); });
        return {before, stored};
    });
}

// Looks on the slot's own day, or on the working day if the slot has no valid one. Callers take an
// empty result as the server's denial and clear the slot's number, so a failed query must throw
// and not come back empty.
std::optional<Row> ticket_of(Station& station, const Row& slot) {
    const QDate day = slot[ch_ip::s_date].isValid() ? slot[ch_ip::s_date] : station.yydate;
    const Rows tickets = station.nhnd.fetch(table(), "DATE = ? AND CONO = ?", {day, slot.value(ch_ip::cono)});
    // Only the console issues, but the office may have used the number for a diverted load since.
    const bool ours =
        !tickets.empty() && (tickets[0][CODE] == slot[ch_ip::code] || tickets[0][CNO] == slot[ch_ip::cno]);
    return ours ? std::optional(tickets[0]) : std::nullopt;
}

/// One issue, step by step.
class Issue {
public:
    Issue(Station& station, Unit& unit, OrderId order, const std::function<void(const QString&)>& say,
          const std::optional<QDateTime>& batched)
        : m_station(station), m_unit(unit), m_order(order), m_say(say), m_batched(batched) {}

    IssueResult run() {
        if (m_unit.number == 2)
            m_station.user.tell("여기는 2호기 인데...");
        progress("송장자료 정리중 입니다.");
        m_result.outcome = outcome();
        if (m_result.outcome == IssueResult::AlreadyIssued) {
            m_say(m_unit.says("이미 발행되었습니다."));
            m_station.clock.delay_time(std::chrono::seconds(2));
        } else if (m_result.outcome == IssueResult::Issued) {
            print();
            update_main_form();
        } else if (m_result.outcome == IssueResult::MaybeStored) {
            m_say(m_unit.says("송장 저장 확인 안 됨."));
        } else if (m_result.outcome != IssueResult::NothingToIssue) {
            m_say(m_unit.says("송장 발행실패.   확인요."));
        }
        // The plan grid must show what the number stands for now, or the dispatcher would enter the load again for
        // the plan that has gone.
        if (m_result.outcome == IssueResult::NoPlan || m_result.outcome == IssueResult::OtherJob)
            step([&] { m_station.chul_yejung.requery(); });
        return m_result;
    }

private:
    const Row& slot() const { return m_unit.queue.slot(m_unit.queue.slot_of(m_order)); }

    IssueResult::Outcome outcome() {
        // The queue position must be tested first: slot() is only meaningful while the order is
        // still queued.
        if (m_unit.queue.slot_of(m_order) == 0 || Queue::is_free(slot()))
            return IssueResult::NothingToIssue;
        // Unit 1 needs a volume in s_lube, while unit 2 may go on with mollube alone. A slot that
        // is already issued passes even without a volume, to be reported as AlreadyIssued below.
        if (slot()[ch_ip::s_lube].is_zero() && (m_unit.number == 1 || slot()[ch_ip::mollube].is_zero()) &&
            !Queue::is_issued(slot()))
            return IssueResult::NothingToIssue;
        // A number left by an interrupted issue must be resolved before store runs, or the same
        // load could get a second ticket. Settling may also mark this very slot as issued, hence
        // the test that follows.
        if (!step([&] { m_result.settled = settle_interrupted_issues(m_station, m_unit); }))
            return unsettled() ? IssueResult::MaybeStored : IssueResult::NotStored;
        if (Queue::is_issued(slot()))
            return IssueResult::AlreadyIssued;

        Attempt attempt;
        if (!step([&] { attempt = store(m_station, m_unit, m_order, m_batched); })) {
            // An error from store does not prove that nothing was stored. If the server has the
            // ticket, m_stored is filled and the issue carries on as a normal one.
            if (!went_through())
                return unsettled() ? IssueResult::MaybeStored : IssueResult::NotStored;
        } else if (!attempt.plan) {
            return IssueResult::NoPlan;
        } else if (!attempt.stored) {
            m_result.plan = attempt.plan;
            return IssueResult::OtherJob;
        } else {
            m_stored = attempt.stored;
        }
        m_result.ticket = m_stored->ticket;
        // A failure here is only recorded. The slot then has a number without the flag, and the
        // next settling finds the ticket and marks it.
        step([&] { m_unit.queue.mark_issued(m_order); });
        return IssueResult::Issued;
    }

    /// A commit can fail on its way back, after the server has carried it out.
    bool went_through() {
        // The error is dropped on purpose of the three ways out: a ticket that is found fills
        // m_stored, a denial sets the number to 0 and gives NotStored, and a query that throws
        // leaves the number in place, which unsettled() turns into MaybeStored.
        failure_of([&] {
            if (slot()[ch_ip::cono] == 0)
                return;
            if (const std::optional<Row> ticket = ticket_of(m_station, slot()))
                m_stored = {*ticket, previous_truck(m_station.nhnd, *ticket)};
            else
                m_unit.queue.update(m_order, [](Row& row) { row.set(ch_ip::cono, 0); });
        });
        return m_stored.has_value();
    }

    /// The slot has a ticket number that the server could not confirm or deny.
    bool unsettled() const {
        return m_unit.queue.slot_of(m_order) != 0 && slot()[ch_ip::cono] != 0 && !Queue::is_issued(slot());
    }

    void print() {
        progress("SQL 송장정리중 입니다.");
        // A step of its own, so that views which cannot be re-read do not keep the ticket from
        // being printed.
        step([&] {
            m_station.chul_song.requery();
            m_station.chul_yejung.requery();
        });
        progress("송장 인쇄작업중 ...");
        m_result.print_failed = !step([&] {
            // Fields outside this list keep what the buffer held before, so whatever the ticket
            // must show from this load has to be named here.
            const Fields own{TIME, CONO, LUBE, NUGE1, NUGE2};
            fill_buffer(m_station, m_unit.number, m_stored->ticket, m_stored->previous_truck,
                        from_plan() + from_slot() + own + (m_unit.number == 2 ? Fields{CHKMAN} : Fields{}));
            print_ticket(m_station, m_unit.number, PrintRoute::Automatic);
        });
    }

    void update_main_form() {
        progress("대기차량 정리...");
        // Each part of the form is its own step, so one that fails does not stop the next.
        step([&] {
            m_unit.number == 1 ? carupdw(m_station, m_stored->ticket[CNO], +1) : m_station.zarvo->rebuild_vehicles();
        });
        progress("총계 정리 !!!");
        step([&] { m_station.zarvo->tot_yejung(); });
        if (m_unit.number == 2)
            step([&] { count_ticket_trip(m_station, m_stored->ticket); });
    }

    void progress(const QString& text) {
        // Unit 2 reports no progress, only the refusals and doubts that run says directly.
        if (m_unit.number == 1)
            m_say(text);
    }

    // Returns true on success. Callers that ignore the result accept the failure, which still
    // reaches the caller of issue_ticket through m_result.
    bool step(const std::function<void()>& work) {
        const std::optional<Error> error = failure_of(work);
        if (error)
            m_result.failures.push_back(*error);
        return !error;
    }

    Station& m_station;
    Unit& m_unit;
    OrderId m_order;
    // Only a reference: the caller's function has to outlive the Issue, which it does because
    // issue_ticket uses the object up in one expression.
    const std::function<void(const QString&)>& m_say;
    std::optional<QDateTime> m_batched;
    std::optional<Stored> m_stored;
    IssueResult m_result;
};

} // namespace

IssueResult issue_ticket(Station& station, Unit& unit, OrderId order, const std::function<void(const QString&)>& say,
                         const std::optional<QDateTime>& batched) {
    return Issue(station, unit, order, say, batched).run();
}

Settled settle_interrupted_issues(Station& station, Unit& unit) {
    Settled settled;
    const LocalFile file = ch_ip::held(unit.number);
    std::optional<LocalTable> held;
    Rows left;
    settled.held_failure = failure_of([&] {
        if (!station.folder.exists(file.path))
            return;
        held.emplace(station.path_of(file));
        held->require(file.structure);
        // A held order may not have left its queue yet, and then its slot tells.
        for (const Row& slot : held->select())
            if (std::ranges::none_of(unit.queue.all(), [&](const Queue::Slot& each) {
                    return each.row[ch_ip::cono] == slot[ch_ip::cono] && each.row[ch_ip::s_date] == slot[ch_ip::s_date];
                }))
                left.push_back(slot);
    });

    // Walks a copy, because mark_issued and update change the queue inside the loop.
    for (const auto& [id, slot] : Queue::Slots(unit.queue.all())) {
        if (slot[ch_ip::cono] == 0 || Queue::is_issued(slot))
            continue;
        // If the server cannot be asked, the error leaves the function and this slot keeps its
        // number for the next attempt. Slots settled before it stay settled.
        const bool was_stored = ticket_of(station, slot).has_value();
        if (was_stored)
            unit.queue.mark_issued(id);
        else
            unit.queue.update(id, [](Row& row) { row.set(ch_ip::cono, 0); });
        if (was_stored)
            settled.unprinted.push_back(slot[ch_ip::cono]);
    }

    if (!held || held->size() == 0)
        return settled;
    settled.held_failure = failure_of([&] {
        std::vector<HeldOrder> told;
        // Answers are gathered aside first. If one query fails, the file keeps all its orders and
        // none is reported, so no order is told twice or lost halfway.
        for (const Row& slot : left)
            told.push_back({slot, ticket_of(station, slot).has_value()});
        held->rewrite({}); // Only once all of them are known.
        settled.held = std::move(told);
    });
    return settled;
}

void hold_order(Station& station, const Unit& unit, const Row& slot) {
    const LocalFile file = ch_ip::held(unit.number);
    // Settling empties the file but does not remove it, so later holds append to it and only the
    // first one creates it.
    if (!station.folder.exists(file.path))
        return LocalTable::create(station.path_of(file), file.structure, {slot});
    LocalTable held(station.path_of(file));
    held.require(file.structure);
    held.append_all({slot});
}

QString ticket_time(const QString& slot_time, const QString& interval, QDate day, const QDateTime& now) {
    // A time entered in the slot wins unchanged; the interval counts only without one.
    if (!slot_time.trimmed().isEmpty() && !slot_time.contains(u'-'))
        return slot_time;
    // At 09:30 on the ticket's day with an interval of 10, this is 570 + 10 = 580 minutes. The
    // floor of 0 covers a clock that still stands before that day.
    return hhmm(std::max(0, minutes_into(day, now) + leading_number(interval)));
}

} // namespace remicon
