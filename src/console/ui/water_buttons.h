#pragma once

#include "console/ui/entry_row.h"

namespace remicon {

/// Adds "물차에 등록" to a unit's entry row, and to unit 1's also the button for the list.
void add_water_buttons(Station& station, EntryRow& row, int unit);

} // namespace remicon
