#pragma once

#include "frame/station.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/text_box.h"

namespace remicon {

/// `adjust`: the working day's trucks with their credited trips, which can be set one truck at a time.
class CreditedTrips : public Form {
public:
    /// Throws when the truck database cannot be read.
    CreditedTrips(Station& station, QWidget* opener);

private:
    void read_day();
    void show_row();
    void save();

    Station& m_station;
    MainFormLock m_lock;
    LocalTable m_CarWork0;
    Grid* m_list = new Grid("Grid1");
    TextBox* m_truck = (new TextBox("carno", 4, "9999"))->shown_only();
    TextBox* m_driver = (new TextBox("drivername", 10))->shown_only();
    TextBox* m_credited = new TextBox("dayadjust", Number{"dayadjust", 3}, "999");
    TextBox* m_month = (new TextBox("monthadjus", Number{"monthadjus", 6}, "999"))->shown_only();
};

} // namespace remicon
