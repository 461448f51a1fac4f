/*
 * Reads, locks and recomputes plans and their tickets inside a transaction that the caller has
 * opened. The plan row acts as the gate: the locking functions take it first and only then the
 * tickets. A plan's totals are either shifted by one ticket or summed anew, and both ways go
 * through the same arithmetic, so they agree on what remains.
 */
#include "tickets/ticket_store.h"

#include "schema/ticket_status.h"

#include <algorithm>

namespace remicon {

std::optional<Row> lock_plan(Transaction& tx, QDate date, int code) {
    const Rows plans = tx.lock(yejung::table(), "DATE = ? AND CODE = ?", {date, Decimal(code)});
    return plans.empty() ? std::nullopt : std::optional(plans.front());
}

std::optional<Row> lock_ticket(Transaction& tx, const Row& ticket) {
    using namespace songjang;
    // Only the lock matters here, so the result is dropped; a ticket without a plan is still
    // looked up. Locking in the reverse order could deadlock with a transaction that holds the
    // plan and waits for the ticket.
    lock_plan(tx, ticket[DATE], ticket[CODE]);
    const Rows found = tx.lock(table(), "DATE = ? AND CONO = ?", {ticket.value(DATE), ticket.value(CONO)});
    return found.empty() ? std::nullopt : std::optional(found.front());
}

Rows lock_tickets(Transaction& tx, QDate date, int code) {
    lock_plan(tx, date, code);
    Cursor tickets(songjang::table().structure); // Sorted here: servers differ on where a NULL belongs.
    tickets.set_order(delivery_order());
    tickets.load(tx.lock(songjang::table(), "DATE = ? AND CODE = ?", {date, Decimal(code)}));
    return tickets.select();
}

int next_ticket_number(Transaction& tx, QDate date) {
    return tx->scalar(songjang::CONO, "SELECT MAX(CONO) FROM songjang WHERE DATE = ?", {date}) + 1;
}

Row with_trips(Row plan, int trips, Decimal volume) {
    using namespace yejung;
    // CH must be set before JAN is derived from it. With YE 100, CH 40 and NUGE 7, one trip of 6
    // gives NUGE 8, CH 46 and JAN 54; -1 and -6 take it back.
    plan.set(NUGE, plan[NUGE] + trips).set(CH, plan[CH] + volume);
    return plan.set(JAN, plan[YE] - plan[CH]);
}

void adjust_plan(Transaction& tx, const Row& ticket, int step) {
    using namespace songjang;
    if (const std::optional<Row> plan = lock_plan(tx, ticket[DATE], ticket[CODE]))
        tx->update(yejung::table(), *plan, with_trips(*plan, step, ticket[LUBE] * step));
}

void retotal_plan(Transaction& tx, QDate date, int code) {
    const std::optional<Row> before = lock_plan(tx, date, code);
    if (!before)
        return;
    // JAN starts at the full YE because a plan without a single trip never reaches with_trips.
    Row plan = Row(*before).set(yejung::NUGE, 0).set(yejung::CH, 0).set(yejung::JAN, (*before)[yejung::YE]);
    for (const Row& ticket : tx->fetch(songjang::table(), "DATE = ? AND CODE = ?", {date, Decimal(code)}))
        if (status::is_trip(ticket))
            plan = with_trips(plan, 1, ticket[songjang::LUBE]);
    tx->update(yejung::table(), *before, plan);
}

void accumulate_tickets(Transaction& tx, QDate date, int code, bool number_trips) {
    using namespace songjang;
    int trips = 0;
    Decimal volume;
    for (const Row& ticket : lock_tickets(tx, date, code)) {
        // Other tickets keep their figures and use up no number: trips of 6, 6 and 4.5 get the
        // sums 6, 12 and 16.5 even with a deleted ticket between them.
        if (!status::is_trip(ticket))
            continue;
        ++trips;
        volume += ticket[LUBE];
        tx->update(table(), ticket, Row(ticket).set(NUGE2, volume).set(NUGE1, number_trips ? trips : ticket[NUGE1]));
    }
}

Order delivery_order() {
    return {songjang::TIME, songjang::NUGE1, songjang::CONO};
}

const Fields& running_figures() {
    static const Fields fields{songjang::NUGE1, songjang::NUGE2};
    return fields;
}

Fields changed_elsewhere(const Row& shown, const Row& stored) {
    // Fields are matched by id, so renumbering alone leaves this list empty.
    Fields changed = stored.differences(shown);
    std::erase_if(changed,
                  [](const Field& field) { return std::ranges::count(running_figures(), field.id(), &Field::id); });
    return changed;
}

} // namespace remicon
