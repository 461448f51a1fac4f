#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/text_box.h"
#include "vehicles/standby.h"

namespace remicon {

/// `car_standby`: the working day's waiting line and the start car. No main form places it; one that does keeps it
/// outside its layout, because it grows over its neighbours.
class StandbyPanel : public QWidget {
public:
    StandbyPanel(Station& station, StandbyHost& host);

    /// Reads the line and the start car.
    void init();
    /// Reads the line and starts at its head.
    void init_list();
    /// Reads the line and shows the current row's truck.
    void show_row();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void requery();
    void afterrowcolchange();
    void stamp();
    void browse();
    void toggle_size();

    Station& m_station;
    StandbyHost& m_host;
    View m_c_TCarWork;
    Grid* m_list = new Grid("Grid2");
    TextBox* m_count = (new TextBox("txt대기차량수", 8))->shown_only();
    TextBox* m_start_car = new TextBox("txt시작차량", 4, "9999");
    Button* m_enlarge = new Button("Command9", "확대");
    bool m_enlarged = false;
};

/// No screen calls it.
void 대기차량작업(Station& station);

} // namespace remicon
