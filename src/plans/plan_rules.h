#pragma once

#include "frame/station.h"

namespace remicon {

/// The values of a plan's `STA_TIME`.
namespace plan_state {
inline constexpr char active[] = "";
inline constexpr char on_hold[] = "1";
inline constexpr char finished[] = "2";
} // namespace plan_state

bool is_finished(const Row& plan);
/// Active plans, then those on hold, then finished ones; each by number.
Order by_state_and_number();
/// The remarks as the plan grids show them, behind the site's telephone number.
QString telephone_and_remarks(const Row& plan);
/// A plan as a line of a drop-down list; its number is the first two characters.
QString plan_list_item(const Row& plan);

/// Deletes a plan with all its tickets, in one transaction, and re-reads the views.
void delete_plan(Station& station, const Row& plan);
/// Sets `JAN` to `YE` - `CH`, from the server's figures, where the plan says otherwise.
void mend_remainder(Station& station, const Row& plan);

} // namespace remicon
