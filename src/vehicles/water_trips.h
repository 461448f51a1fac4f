#pragma once

#include "frame/station.h"

namespace remicon {

struct WaterTrip {
    QString truck, driver;
    int plan = 0; ///< 0: the plan that is current.
    int unit = 1;
};

/// Stores a trip under the working date's next number, with its plan's customer, site and mix. Returns its row.
Row register_water_trip(Station& station, const WaterTrip& trip);
/// Stores a row of `wator` under the working date and its next number, and returns it so.
Row add_water_trip(Station& station, Row row);
/// Sets `date` of the working day's trips to today, their own day `wDate` staying, and removes the rows that have
/// been left without a truck.
void confirm_water_trips(Station& station);

} // namespace remicon
