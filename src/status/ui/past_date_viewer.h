#pragma once

#include "platform/forms/form.h"
#include "platform/forms/layout.h"
#include "platform/forms/text_box.h"
#include "status/ui/past_ticket_grid.h"

namespace remicon {

/// `o_zepo`: the plans and tickets of a range of days, starting with the working date. It stands beside the main form.
class PastDateViewer : public Form {
public:
    PastDateViewer(Station& station, QWidget* opener);

    void load();

private:
    /// Year, month and day.
    using DateBoxes = std::array<TextBox*, 3>;

    DateBoxes date_boxes(const QStringList& names) const;
    Grid* plan_list();
    void quit();

    Station& m_station;
    PastDays m_days;
    DateBoxes m_first, m_last;
    TextBox *m_planned, *m_shipped, *m_remaining, *m_rate, *m_count;
    PastTicketGrid* m_tickets;
};

} // namespace remicon
