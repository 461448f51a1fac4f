#pragma once

#include "console/ui/plan_grid.h"

class QBoxLayout;

namespace remicon {

/// The console's ways to the ticket screens: three buttons, and F6 and the right-click in the plan grid.
void add_ticket_launchers(QBoxLayout& line, PlanGrid& plans, Station& station);

} // namespace remicon
