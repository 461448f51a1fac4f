/*
 * Lists the vehicles of the station's shared trip table in a panel that an overlay keeps above its
 * place in the main form. Moving in the list copies the current vehicle's number into the box, and
 * the box in turn opens that vehicle's site list. Each change of the table recounts the vehicles.
 * float_over() has to run before the size button is used, because the overlay does not exist until
 * then.
 */
#include "vehicles/ui/vehicle_panel.h"

#include "platform/base/guard.h"
#include "platform/forms/browse_window.h"
#include "platform/forms/layout.h"
#include "platform/forms/look.h"
#include "platform/forms/overlay.h"
#include "vehicles/trip_table.h"
#include "vehicles/ui/site_list.h"
#include "vehicles/ui/vehicle_form.h"

namespace remicon {
namespace {

using namespace 차량일운행;

constexpr int enlargement = 350;

GridColumn with_the_day(const QString& caption, const Number& earlier, const Number& day) {
    // The month's field leaves out the working day, so the day is added for display: 40 earlier
    // trips and 3 of the day show as 43. The fields are captured by value because the grid calls
    // this after the parameters are gone.
    return {caption, earlier, {}, [=](const Row& row) { return Decimal(row[earlier] + row[day]); }};
}

} // namespace

VehiclePanel::VehiclePanel(Station& station) : m_station(station), m_trips(station.c_차량일운행) {
    setObjectName("car_review1");
    auto* title = new Label("title", "차량별 현황");
    auto* caption = new Label("caption", "운행내역-차번:");
    set_bold(title);
    set_text_colour(title, colours::heading);
    Item(
        framed({},
               Down({Across{title, stretch(), m_count}, grow(m_list), Across{caption, m_vehicle, stretch(), m_enlarge}},
                    4),
               5))
        .fill(this, 0);
    m_place->setMinimumWidth(266);
    m_count->set_string("0 대");
    m_enlarge->setToolTip("자료를 많이 보이게함");
    m_list->bind(m_trips, {GridColumn{"차번", cno}.wide(40), GridColumn{"기사", name}.wide(56).stretching(),
                           GridColumn{"일", 일회전수}.wide(25), with_the_day("월", 월회전수, 일회전수).wide(32),
                           GridColumn{"일물", 일물차수}.wide(33), with_the_day("월물", 월물차수, 일물차수).wide(33),
                           GridColumn{"도서", 도서월수}.wide(33)});

    m_trips.changed.on(this, [this] { count_vehicles(); });
    m_list->entered.on(this, [this] { afterrowcolchange(); });
    m_list->cell_moved.on(this, [this] { afterrowcolchange(); });
    m_list->right_clicked.on(this, [this](int) { browse(); });
    m_vehicle->clicked.on(this, [this] { open_site_list(); });
    m_vehicle->key_pressed.on(this, [this](KeyPress& press) {
        if (press.take(Qt::Key_Return))
            open_site_list();
    });
    m_enlarge->pushed.on(this, [this] { toggle_size(); });
    // The labels open the register for editing at its first record; a double-click on the bare
    // panel opens it with a default request.
    for (Label* label : {title, caption})
        label->double_clicked.on(this, [this] { pick_vehicle(m_station, this, {.isEditing = true, .car_recno = 1}); });
}

void VehiclePanel::float_over(QWidget* main_form) {
    m_overlay = new Overlay(this, main_form, m_place, [this, main_form](QRect place) {
        if (m_enlarged) { // Downwards as far as the form goes, and the rest upwards.
            place.setHeight(std::min(place.height() + enlargement, main_form->height()));
            // With a form 900 high and a place 300 high at 500, the height becomes 650 and the
            // bottom would be 1149. It is held at 894, which puts the top at 245. If the form is
            // only 600 high, the panel takes all 600 and the bottom of 599 keeps the top at 0.
            place.moveBottom(std::min(place.bottom(), std::max(main_form->height() - 6, place.height() - 1)));
        }
        return place;
    });
}

void VehiclePanel::init() {
    m_station.user.set_caption("차량현황 작업중...");
    차량운행현황(m_station);
    if (focused_control(this) != m_list) // A panel report must not move the row under the dispatcher.
        m_trips.go_first();
}

void VehiclePanel::show_vehicle(const QString& number) {
    // Without a match the position becomes -1, and the call below then blanks the number box if
    // there is no current row.
    if (!m_trips.locate(begins_with(cno, number)))
        m_trips.go(-1);
    afterrowcolchange();
}

void VehiclePanel::show_first() {
    if (isAncestorOf(focused_control(this))) // A panel report must not move the row or the box under the dispatcher.
        return;
    m_trips.go_first();
    afterrowcolchange();
}

void VehiclePanel::afterrowcolchange() {
    const std::optional<Row> row = m_trips.current();
    m_vehicle->set_string(row ? (*row)[cno] : QString());
}

void VehiclePanel::count_vehicles() {
    // Rows without a vehicle number are left out of the count.
    m_count->set_string(QString("운행: %1대").arg(m_trips.count([](const Row& row) { return !row[cno].isEmpty(); })));
}

void VehiclePanel::open_site_list() {
    const Predicate wanted = ends_with(cno, m_vehicle->string().trimmed());
    // Of a vehicle's two drivers, the one who is highlighted.
    const bool is_current = !m_vehicle->string().isEmpty() && m_trips.current() && wanted(*m_trips.current());
    // locate() runs only if the current row does not fit. Called regardless, it could leave the
    // highlighted driver for another row of the same vehicle. Past this test there is a current
    // row, so it can be dereferenced.
    if (is_current || m_trips.locate(wanted)) {
        focus(m_list);
        SiteList(m_station, this, *m_trips.current()).run();
    } else {
        m_station.zarvo->focus_plans();
    }
    // The box is emptied on both paths; the next move in the list fills it again.
    m_vehicle->set_blank();
}

void VehiclePanel::toggle_size() {
    // browse() takes the filter off the shared table, and this puts it back, whichever way the
    // size changes.
    m_trips.set_filter(has_run);
    m_enlarged = !m_enlarged;
    m_enlarge->setText(m_enlarged ? "축소" : "확대");
    m_overlay->update();
}

void VehiclePanel::browse() {
    m_trips.set_filter({});
    BrowseWindow(this, m_trips, "c_차량일운행").run();
}

void VehiclePanel::mouseDoubleClickEvent(QMouseEvent*) {
    guard(this, [this] { pick_vehicle(m_station, this); });
}

} // namespace remicon
