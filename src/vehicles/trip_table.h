#pragma once

#include "frame/station.h"

// `c_차량일운행`: the working day's trips per vehicle and driver. Tickets of every status count.
namespace remicon {

/// Rebuilds the table from the server. A count that keeps failing is reported and contributes nothing. While another
/// program holds the table, this is said once, and nothing is counted.
void 차량운행현황(Station& station);
/// Steps a truck's day trips by +1 or -1, after the ticket has changed on the server. A registered truck that has
/// no row yet gets one; for any other the message line says so. A table that is not open yet is rebuilt instead.
void carupdw(Station& station, const QString& truck, int step);
/// The same for water-truck trips, with a message box, and on the truck database too. No screen calls it.
void waterupdw(Station& station, const QString& truck, int step);

/// Whether a row has any trip on the day.
bool has_run(const Row& trips);

} // namespace remicon
