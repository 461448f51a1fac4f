#pragma once

#include "frame/station.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/text_box.h"

namespace remicon {

class Overlay;

/// `car_review`: every vehicle that ran on the working day, with its trips of the day and of the month.
/// It floats over its place in the main form, so that enlarging it moves nothing else.
class VehiclePanel : public QWidget {
public:
    explicit VehiclePanel(Station& station);

    /// The empty widget that goes into the main form's layout.
    QWidget* place() const { return m_place; }
    /// Call once that layout is filled.
    void float_over(QWidget* main_form);

    /// Rebuilds the trip table and lists it.
    void init();
    /// Makes the first vehicle whose number begins with the text the current one.
    void show_vehicle(const QString& number);
    /// The current-row handling on the first row, unless the operator is working in the panel. It takes no focus.
    void show_first();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void afterrowcolchange();
    void count_vehicles();
    void open_site_list();
    void toggle_size();
    void browse();

    Station& m_station;
    LocalTable& m_trips;
    QWidget* m_place = new QWidget;
    Overlay* m_overlay = nullptr;
    Grid* m_list = new Grid("grid2");
    TextBox* m_count = (new TextBox("text1", 12))->display()->wide(84);
    TextBox* m_vehicle = new TextBox("text18", 4);
    Button* m_enlarge = new Button("enlarge", "확대");
    bool m_enlarged = false;
};

} // namespace remicon
