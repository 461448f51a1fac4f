#pragma once

#include "console/dispatch.h"

// The rules of the order-entry panel `chul_input`, which registers a little differently from the entry rows.
namespace remicon {

/// What the panel proposes for a plan: a truck, what is left, or nothing once it is overshipped.
Decimal panel_load(const Row& plan);
/// One customer's site orders through its own system: why its plan may not ship now. Empty for any other plan.
QString delivery_refusal(Station& station, const Row& plan);
/// Copies a written slot to the server, and then sends or tickets it as the link's state asks.
void dispatch_panel_order(Station& station, Dispatch& dispatch, Unit& unit, OrderId order);

} // namespace remicon
