#pragma once

#include "console/ui/plan_grid.h"

class QBoxLayout;

namespace remicon {

/// The console's ways to the ticket screens: three buttons, and F6 and the right-click in the plan grid.
/// A right-click on "전체송장" calls `renumber`.
void add_ticket_launchers(QBoxLayout& line, PlanGrid& plans, Station& station, const std::function<void()>& renumber);

} // namespace remicon
