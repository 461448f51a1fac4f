#pragma once

#include "console/ui/console_form.h"
#include "masterdata/pick.h"

namespace remicon {

/// `write_back` for a vehicle on the console. Outside an issue mode, and unless `HEAD` is Nowhere, the vehicle goes
/// into the selected unit's entry row and into the order that its queue list is on. No screen asks for that.
void write_back_vehicle(Station& station, ConsoleForm& console, const PickRequest& request, const Row& vehicle);

} // namespace remicon
