/*
 * Adds up the planned amount and, in one pass over the tickets, each unit's shipped load and the
 * trips of both together.
 */
#include "console/day_totals.h"

#include "schema/ticket_status.h"

namespace remicon {

DayTotals DayTotals::of(const Cursor& plans, const Cursor& tickets) {
    DayTotals totals{.planned = plans.sum(yejung::YE)};
    for (const Row& ticket : tickets.rows()) {
        const QString unit = ticket[songjang::BNO];
        if (status::is_shipped(ticket) && (unit == "1" || unit == "2")) {
            (unit == "1" ? totals.unit1 : totals.unit2) += ticket[songjang::LUBE];
            ++totals.trips;
        }
    }
    return totals;
}

} // namespace remicon
