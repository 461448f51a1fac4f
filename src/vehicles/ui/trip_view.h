#pragma once

#include "frame/station.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/text_box.h"

namespace remicon {

/// `CAR_VIEW`: each vehicle's trips and m³ of the working day. No screen opens it.
class TripView : public Form {
public:
    TripView(Station& station, QWidget* opener);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void compute();

    Station& m_station;
    Cursor m_vehicles;
    Grid* m_list = new Grid("Grid2");
    TextBox* m_count = (new TextBox("Text1", 8))->display();
};

} // namespace remicon
