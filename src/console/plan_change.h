#pragma once

#include "frame/station.h"

// What an entry row does about a plan that the office has changed since the row took it: the dispatcher, who sees the
// grid show the plan as it is, would otherwise send the next truck with the mix or the job that the row still holds.
namespace remicon {

/// Whether `now`, the plan as it is, is still what a row that took `taken` shows, but for the quantities, which follow
/// only a choice in the grid.
bool still_shown(const Row& taken, const std::optional<Row>& now);

/// The plan of `taken`'s day and number as the server holds it now; nothing when it is gone. Throws when the server
/// cannot be asked.
std::optional<Row> plan_as_stored(Station& station, const Row& taken);

/// Why an order from a row that took `taken` is refused, now that its plan is `now` (not `still_shown`), once the row
/// shows the plan as it is.
QString plan_change(const Row& taken, const std::optional<Row>& now);

} // namespace remicon
