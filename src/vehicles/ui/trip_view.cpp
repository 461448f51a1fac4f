/*
 * Shows trips and volume per vehicle, computed from the station's shipments into a cursor of the
 * form's own. The cursor is a snapshot: it is filled on opening and again by a double-click on a
 * row, and the vehicle count is rewritten with it. Double-clicks on the heading or on the bare
 * form open the vehicle register instead.
 */
#include "vehicles/ui/trip_view.h"

#include "frame/ui/packed_grid.h"
#include "platform/base/guard.h"
#include "platform/forms/layout.h"
#include "vehicles/statistics.h"
#include "vehicles/ui/truck_screens.h"
#include "vehicles/ui/vehicle_form.h"

namespace remicon {

using namespace myResult2;

TripView::TripView(Station& station, QWidget* opener)
    : Form(opener, "CAR_VIEW", "차량별운행현황"), m_station(station), m_vehicles(structure(), {CNO}) {
    auto* heading = Label::title("Label1", "차량별  현황");
    Down{Across{heading, stretch(), quit_button_of(this)}, grow(m_list),
         Across{stretch(), labelled("운행 대수", m_count)}}
        .fill(this);
    resize(340, 460);
    m_list->bind(
        m_vehicles,
        {GridColumn{"코드", CNO}.centred(), {"기사명", NAME}, {"회전수", 총회전수}, {"m3", 총출하량, "9999.99"}});
    compute();
    start_in(m_list);

    m_list->double_clicked.on(this, [this](int) {
        // A status station keeps the figures it opened with.
        if (!m_station.config.is_status_station())
            compute();
    });
    m_list->header_clicked.on(this, [this](int column) {
        // Just the code and the name, columns 0 and 1, can order the list. That is why 1 - column
        // below names the other one, whose mark is taken off.
        if (column > 1)
            return;
        m_vehicles.set_order({m_list->column(column).field});
        mark_column(*m_list, column);
        mark_column(*m_list, 1 - column, false);
    });
    heading->double_clicked.on(this, [this] { pick_vehicle(m_station, this, PickRequest::to_manage()); });
}

void TripView::compute() {
    m_vehicles.load(trips_per_vehicle(m_station.chul_song));
    m_count->set_string(truck_count_text(m_vehicles.size()));
}

void TripView::mouseDoubleClickEvent(QMouseEvent*) {
    guard(this, [this] { pick_vehicle(m_station, this); });
}

} // namespace remicon
