#pragma once

#include "frame/station.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"

namespace remicon {

/// `wator`: the working day's water-truck trips, whose time and truck can be corrected. A row without a truck is no
/// trip and is not listed.
class WaterList : public Form {
public:
    WaterList(Station& station, QWidget* opener);

private:
    void delete_current();

    MainFormLock m_lock;
    View& m_trips;
    Grid* m_list = new Grid("Grid1");
};

} // namespace remicon
