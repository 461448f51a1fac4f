#pragma once

#include "platform/forms/grid.h"
#include "status/past_days.h"

namespace remicon {

/// The viewer's ticket list: sorted by its headers, and edited in the local copy only.
class PastTicketGrid : public Grid {
public:
    PastTicketGrid(Station& station, PastDays& days);

    /// Takes the mark off the header that was clicked last.
    void unmark();

    Event<> row_copied;

private:
    void sort_by(int column);
    void copy_row();
    void pick_into(int column);

    Station& m_station;
    PastDays& m_days;
    LocalTable& m_tickets;
    QAbstractItemDelegate* m_bold;
    int old_colm = 0;
};

} // namespace remicon
