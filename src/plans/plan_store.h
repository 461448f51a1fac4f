#pragma once

#include "frame/station.h"

// Storing what the plan panel holds. `entered` is a plan row with the panel's boxes in it; the carried values come
// from the station. No view is re-read here, so whatever is thrown means that nothing was stored.
namespace remicon {

inline constexpr int last_plan_number = 99;

/// Stores a new plan of the working date under the day's next number. Nothing when the day is full.
std::optional<Row> store_new_plan(Station& station, const Row& entered);
/// Writes over the plan that was `loaded`, keeping what has been shipped since. Nothing when that plan is gone.
std::optional<Row> store_edited_plan(Station& station, const Row& loaded, const Row& entered);

/// What is left of a government order after the plans of all other days; 0 when there is no such order.
Decimal government_cap(Station& station, const QString& order_number);

} // namespace remicon
