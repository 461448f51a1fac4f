/*
 * Puts the water-truck buttons on an entry row and books the row's truck as a water trip when one
 * is pressed. The handlers hold the station and the row by reference and read the fields at the
 * press, so later typing counts and both must outlive the buttons.
 */
#include "console/ui/water_buttons.h"

#include "platform/forms/messages.h"
#include "vehicles/standby.h"
#include "vehicles/ui/water_list.h"
#include "vehicles/water_trips.h"

namespace remicon {
namespace {

void register_trip(Station& station, EntryRow& row, int unit) {
    const QString truck = row.truck->string().trimmed();
    if (truck.isEmpty())
        return tell(&row, "차량번호를 입력하시기 바랍니다.");
    if (!ask(&row, truck + "차량을 물차로 등록 합니다."))
        return;
    const int plan = row.plan_number->whole();
    const Row trip = register_water_trip(station, {truck, row.driver->string(), plan, unit});
    // Only unit 2 also passes the new trip's CONO and wTime on to standbyupdate; the rebuild
    // follows it.
    if (unit == 2) {
        // The trip is stored: the dispatcher must hear so even when the truck database is away.
        station.user.attempt(
            [&] { standbyupdate(station, station.yydate, truck, plan, trip[wator::CONO], trip[wator::wTime]); });
        station.zarvo->rebuild_vehicles();
    }
    tell(&row, truck + "호 차량을 물차로 등록하였습니다.");
    // Unit 1's row is emptied, so a second press stops at the blank-truck check above.
    if (unit == 1) {
        row.truck->set_blank();
        row.driver->set_blank();
    }
}

Button* add_button(EntryRow& row, const QString& name, const QString& caption) {
    auto* button = new Button(name, caption);
    button->setFixedSize(button->sizeHint().width() - 10, 24);
    row.buttons()->addWidget(button);
    return button;
}

} // namespace

void add_water_buttons(Station& station, EntryRow& row, int unit) {
    add_button(row, "cmd물차" + QString::number(unit), "물차에 등록")->pushed.on(&row, [&station, &row, unit] {
        register_trip(station, row, unit);
    });
    if (unit == 1)
        add_button(row, "cmdWator", "물차현황")->pushed.on(&row, [&station, &row] { WaterList(station, &row).run(); });
}

} // namespace remicon
