#pragma once

#include "frame/station.h"

namespace remicon {

/// Shows the number of drives and then each drive, for whoever looks after the shared one.
void drv_chk(Station& station);

} // namespace remicon
