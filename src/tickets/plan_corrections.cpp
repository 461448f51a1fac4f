/*
 * Corrects plans together with their tickets: recounting, renumbering, moving tickets to another
 * plan and diverting one load. Each operation does its writing in one transaction, where a refusal
 * returns before the first write, and re-reads the day views after it, refused or not.
 * order_fields ties the tickets to their plan: it decides which tickets move and what they take
 * over from the new plan.
 */
#include "tickets/plan_corrections.h"

#include "schema/ticket_status.h"
#include "tickets/ticket_store.h"

namespace remicon {
namespace {

using namespace songjang;

const Fields& order_fields() {
    static const Fields fields{CODE, SCODE, SAHO, HCODE, HYUN, BCODE, BHAP};
    return fields;
}

// Each figure is judged by itself. With a source of YE 120, CH 24, NUGE 4 and a target of YE 100,
// CH 0, the target keeps 100, takes 24 and 4, and gets JAN 76. The source keeps its YE.
void hand_over_figures(Transaction& tx, const Row& source, const Row& target) {
    using yejung::YE, yejung::CH, yejung::JAN, yejung::NUGE;
    Row taker = target;
    if (target[YE].is_zero())
        taker.copy(source, {YE});
    if (target[CH].is_zero())
        taker.copy(source, {CH, NUGE});
    // The source's remainder belongs to the source's order. The next load is proposed and capped by this one.
    taker.set(JAN, taker[YE] - taker[CH]);
    tx->update(yejung::table(), source, Row(source).set(CH, 0).set(JAN, 0).set(NUGE, 0));
    tx->update(yejung::table(), target, taker);
}

/// Takes a trip out of its plan: the later ones move up.
void withdraw(Transaction& tx, const Row& ticket) {
    adjust_plan(tx, ticket, -1);
    Row returned = ticket;
    tx->update(table(), ticket, status::returned.apply_to(returned));
    // If trip 2 of four loads of 6 goes, trip 3 at 18 becomes 2 at 12, and trip 4 at 24 becomes 3
    // at 18. The withdrawn ticket keeps its own figures.
    for (const Row& each : lock_tickets(tx, ticket[DATE], ticket[CODE]))
        if (each[NUGE1] > ticket[NUGE1])
            tx->update(table(), each, Row(each).set(NUGE1, each[NUGE1] - 1).set(NUGE2, each[NUGE2] - ticket[LUBE]));
}

} // namespace

void yejung_apply(Station& station, int code) {
    transact(station.nhnd, [&](Transaction& tx) { retotal_plan(tx, station.yydate, code); });
    reread_day(station);
}

void renumber_trips(Station& station, int code) {
    transact(station.nhnd, [&](Transaction& tx) {
        if (!lock_plan(tx, station.yydate, code))
            return;
        // Comes before the re-total, which counts the plan from these tickets.
        accumulate_tickets(tx, station.yydate, code, true);
        retotal_plan(tx, station.yydate, code);
    });
    reread_day(station);
}

Refusal move_tickets(Station& station, const Row& model, int target) {
    const Refusal refusal = transact(station.nhnd, [&](Transaction& tx) {
        const std::optional<Row> from = lock_plan(tx, model[DATE], model[CODE]);
        const std::optional<Row> to = lock_plan(tx, model[DATE], target);
        if (!to)
            return Refusal::NoSuchPlan;
        // With the same plan on both sides, the source's zeros would be written to the target's
        // own row.
        if (from && target != model[CODE])
            hand_over_figures(tx, *from, *to);
        for (const Row& ticket : lock_tickets(tx, model[DATE], model[CODE])) {
            const auto as_in_model = [&](const Field& field) { return ticket.value(field) == model.value(field); };
            // Tickets of the plan with another customer, site or mix stay where they are.
            if (std::ranges::all_of(order_fields(), as_in_model))
                tx->update(table(), ticket, Row(ticket).copy(*to, order_fields() + Fields{S_GER, S_HYUN, S_TEL}));
        }
        return Refusal::None;
    });
    reread_day(station);
    return refusal;
}

Diversion divert_load(Station& station, const Row& ticket, int target, const QString& time) {
    const Diversion result = transact(station.nhnd, [&](Transaction& tx) -> Diversion {
        const std::optional<Row> before = lock_plan(tx, ticket[DATE], target);
        if (!before)
            return {Refusal::NoSuchPlan};
        const std::optional<Row> load = lock_ticket(tx, ticket);
        if (!load)
            return {Refusal::TicketGone};
        if (!changed_elsewhere(ticket, *load).empty()) // Another station has corrected it, or diverted it already.
            return {Refusal::ChangedElsewhere, Row(), QString(), *load};
        if (!status::is_trip(*load)) // It had left its plan when the form opened.
            return {Refusal::NotATrip};
        withdraw(tx, *load);

        const Row plan =
            with_trips(*before, 1, (*load)[LUBE]).set(yejung::F_TIME, time).set(yejung::F_CARNO, (*load)[CNO]);
        tx->update(yejung::table(), *before, plan);
        // Starts from the load as locked, before it was marked returned, so truck and volume carry
        // over.
        Row issued = Row(*load).copy(plan, order_fields() + Fields{S_GER, S_HYUN, S_TEL, H_TEL});
        issued.set(CONO, next_ticket_number(tx, ticket[DATE])).set(TIME, time);
        issued.set(NUGE1, plan[yejung::NUGE]).set(NUGE2, plan[yejung::CH]);
        tx->insert(table(), status::issued.apply_to(issued));
        // The truck comes from the target plan before this load's was written into it.
        return {Refusal::None, issued, (*before)[yejung::F_CARNO]};
    });
    reread_day(station);
    return result;
}

} // namespace remicon
