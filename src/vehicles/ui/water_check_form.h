#pragma once

#include "frame/station.h"

class QWidget;

namespace remicon {

/// Opens `o_chul`, which checks and completes the working day's water-truck trips, and does not wait for it.
/// When it is open already it comes to the front.
void open_water_check(Station& station, QWidget* opener);

} // namespace remicon
