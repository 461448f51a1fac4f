#pragma once

#include "frame/station.h"
#include "platform/forms/form.h"

namespace remicon {

/// `car_disp1`: where one vehicle delivered on the working day.
class SiteList : public Form {
public:
    /// `vehicle` is a row of the trip table.
    SiteList(Station& station, QWidget* opener, const Row& vehicle);

private:
    MainFormLock m_lock;
    Cursor m_tickets;
};

} // namespace remicon
