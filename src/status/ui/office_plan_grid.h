#pragma once

#include "frame/station.h"
#include "platform/forms/grid.h"

namespace remicon {

/// The office's `grid3`: the working day's plans, of which only the state can be typed over.
class OfficePlanGrid : public Grid {
public:
    enum Column { No, Customer = 2, Site = 4, MixCode, Mix, Aggregate, Cement, Km = 15, State, Remarks };

    explicit OfficePlanGrid(Station& station);

    /// Re-reads the plans, and shows or hides the code columns by `work`. The selection stays.
    void init();
    /// Asks, and deletes the selected plan unless it has shipped.
    void delete_current();

    Event<const QString&> says; ///< A text for the message line.

private:
    void describe_name(KeyPress& press);
    void list_tickets();
    void manage_codes(int column);
    void mouseReleaseEvent(QMouseEvent* event) override;

    Station& m_station;
    View& m_plans;
    std::optional<bool> m_shows_codes;
    bool m_in_double_click = false;
};

} // namespace remicon
