#pragma once

#include "tickets/corrections.h"

// The corrections that concern all tickets of a plan, or two plans. What corrections.h promises holds here too.
namespace remicon {

/// Counts the trips and the volume of a plan of the working date anew from its tickets.
void yejung_apply(Station& station, int code);
/// Numbers a plan's trips from 1 in delivery order, with their running volumes, and re-totals the plan.
void renumber_trips(Station& station, int code);
/// Moves every ticket that has the plan, customer, site and mix of `model` to another plan. The source's figures
/// become 0, and the target takes them only if it has none of its own; its remainder follows its own order.
Refusal move_tickets(Station& station, const Row& model, int target);

struct Diversion {
    Refusal refusal = Refusal::None;
    Row ticket = Row(); ///< The new one.
    QString previous_truck = {};
    Row found = Row(); ///< The load as the server held it, for telling what another station changed.
};
/// Makes a load a returned one, and tickets it anew for another plan, while it is as `ticket` shows it. Prints
/// nothing.
Diversion divert_load(Station& station, const Row& ticket, int target, const QString& time);

} // namespace remicon
