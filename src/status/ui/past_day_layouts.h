#pragma once

#include "frame/ui/packed_grid.h"

// The columns of the past-day review's grids, by field position in `o_yejung` and `IM_SONG1`.
namespace remicon::past_day {

enum class TicketLayout { Full, Vehicles, OneVehicle };

PackedColumns plan_columns(int company);
PackedColumns ticket_columns(TicketLayout layout);

} // namespace remicon::past_day
