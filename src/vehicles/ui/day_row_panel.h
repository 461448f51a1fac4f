#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/text_box.h"
#include "vehicles/truck_days.h"

namespace remicon {

/// Edits the working day's row of the truck in its host's box `text100`. The host shows it and runs `init`; it hides
/// itself when it is done.
class DayRowPanel : public QWidget {
public:
    enum Kind {
        car_status, ///< The status and the standby order. No form places it.
        car_edit    ///< Also the number, the driver and the trips.
    };
    DayRowPanel(Station& station, Kind kind, const TextBox* text100);

    void init();

    Event<> finished; ///< It has hidden itself.

private:
    void save();
    /// False when another truck of the day has that number; the operator has been told.
    bool number_is_free(const QString& number);
    void finish();

    Station& m_station;
    Kind m_kind;
    const TextBox* m_text100;
    QString m_edited_truck; ///< The host may select another truck while the boxes still show this one.
    TextBox* m_truck = new TextBox("carno", car_work::carno, "9999");
    TextBox* m_driver = new TextBox("drivername", car_work::drivername);
    TextBox* m_order = new TextBox("standbyorder", car_work::standbyorder, "999");
    TextBox* m_total = (new TextBox("daytotal", car_work::daytotal, "999"))->shown_only();
    TextBox* m_real = new TextBox("dayreal", car_work::dayreal, "999");
    TextBox* m_credited = new TextBox("dayadjust", car_work::dayadjust, "999");
    OptionGroup* m_status = new OptionGroup("carstatus", truck_status::words(), Qt::Vertical);
};

} // namespace remicon
