#pragma once

#include "frame/station.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/layout.h"

namespace remicon {

/// What `sujung` and `sujung1` share: the list of all the day's tickets, sorted by its headers, over a row of
/// buttons. While it is open the main form is disabled and deferred unit work waits.
class DayListForm : public Form {
protected:
    /// A header that can be marked, and the order it gives; with an empty one the order stays.
    struct Sorting {
        Field header;
        Order order;
    };

    DayListForm(Station& station, QWidget* opener, const QString& name, std::vector<Sorting> sortings);
    ~DayListForm() override;

    /// The column of a ticket field, with the caption, mask and width that it has on both screens.
    static GridColumn column_of(const Field& field);
    void lay_out(const Item& buttons);
    void mark_column(int index);
    /// Clears the issue modes, runs `settle`, recomputes the main form's totals and closes, whatever fails.
    void quit(const std::function<void()>& settle);

    Station& m_station;
    View& m_tickets;
    Grid* m_grid;

private:
    void sort_by(int column);

    MainFormLock m_lock;
    std::vector<Sorting> m_sortings;
    int old_colm = 0; ///< The marked column.
};

} // namespace remicon
