/*
 * Shows the working day's credited trips from a local copy and writes an edited figure back to the
 * truck database. Opening the form fills the copy and binds the list to it; moving through the
 * list loads the current row into the boxes. Saving changes the server first and the copy only if
 * the server had the row, so both show the same figure.
 */
#include "vehicles/ui/credited_trips.h"

#include "platform/forms/controls.h"
#include "platform/forms/layout.h"
#include "platform/forms/messages.h"
#include "vehicles/ui/truck_screens.h"

namespace remicon {

using namespace car_work;

CreditedTrips::CreditedTrips(Station& station, QWidget* opener)
    : Form(opener, "가탕현황", "가탕 현황"), m_station(station), m_lock(station) {
    auto* save = new Button("save", "수정저장");
    for (TextBox* box : {m_truck, m_driver, m_credited, m_month})
        box->wide(84);
    const Columns boxes{{"차번호", m_truck}, {"이  름", m_driver}, {"가 탕", m_credited}, {"월 계", m_month}};
    Down{Across{Label::title("Label1", "가탕 현황"), stretch(), quit_button_of(this)},
         grow(Across{grow(m_list), Down{framed({}, Down{boxes, save}), stretch()}})}
        .fill(this);
    resize(480, 460);

    // The list is bound to the table and the boxes read its current row, so the copy has to be
    // open before both.
    read_day();
    m_list->bind(m_CarWork0,
                 {GridColumn{"차번", carno, "9999"}.centred(), GridColumn{"이름", drivername}.stretching(),
                  GridColumn{"일계", dayadjust, "999"}.wide(52), GridColumn{"월계", monthadjus, "9999"}.wide(52)});
    show_row();
    start_in(m_list);

    m_list->cell_moved.on(this, [this] { show_row(); });
    save->pushed.on(this, [this] { this->save(); });
    closed.on(this, [this] { m_CarWork0.close(); });
}

void CreditedTrips::read_day() {
    const BusyCaption busy(m_station.user, "차량 가탕 정리중...");
    const QString path = m_station.folder.path("temp\\CarWork0.dbf");
    LocalTable::create(path, credited_structure(), credited_trips(m_station));
    m_CarWork0.open(path);
}

void CreditedTrips::show_row() {
    // With no current row the boxes are filled from a blank one, so they do not keep the previous
    // truck's figures.
    const Row row = m_CarWork0.current().value_or(m_CarWork0.blank_row());
    m_truck->set_string(row[carno]);
    m_driver->set_string(row[drivername]);
    m_credited->set_number(row[dayadjust]);
    m_month->set_number(row[monthadjus]);
}

void CreditedTrips::save() {
    const std::optional<Row> row = m_CarWork0.current();
    if (!row)
        return;
    const int trips = m_credited->whole();
    const bool found = set_credited_trips(m_station, (*row)[carno], trips);
    if (found) // The month is the earlier days and this one, also if another station has changed this one meanwhile.
        m_CarWork0.update(
            *row, Row(*row).set(dayadjust, trips).set(monthadjus, (*row)[monthadjus] - (*row)[dayadjust] + trips));
    // Also runs when the server had no row, which puts the stored figure back in place of the
    // typed one.
    show_row();
    tell_saved(this, found);
    focus(m_list);
}

} // namespace remicon
