#pragma once

#include "frame/station.h"
#include "platform/forms/grid.h"

namespace remicon {

/// `grid1`: the tickets of the selected plan.
class PlanTicketsGrid : public Grid {
public:
    explicit PlanTicketsGrid(Station& station);

    /// Re-reads the day's tickets, lists the plan's and goes to the last.
    void 거래처별출하현황();
    /// Lists the selected plan's tickets as the server holds them, and goes to the last. Reads only that plan's
    /// tickets: the station's own list of the day is left as it is.
    void list_selected_plan();

private:
    void list(Rows tickets);

    Station& m_station;
    Cursor TO_거래처별송장;
};

} // namespace remicon
