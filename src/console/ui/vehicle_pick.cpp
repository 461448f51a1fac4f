/*
 * Puts a picked vehicle where it was asked for: through the general write_back() for a request
 * without a target or during issuing, otherwise into the selected unit's entry row.
 */
#include "console/ui/vehicle_pick.h"

namespace remicon {

void write_back_vehicle(Station& station, ConsoleForm& console, const PickRequest& request, const Row& vehicle) {
    if (request.HEAD == Head::Nowhere || station.modes.is_issuing())
        return write_back(station, CodeTable::Vehicles, request, vehicle);
    const QString number = vehicle[car::CNO], driver = vehicle[car::NAME].trimmed();
    Unit& unit = console.dispatch().link().selected();
    console.entry_row(unit.number).truck->set_string(number);
    console.entry_row(unit.number).driver->set_string(driver);
    // An order selected in that unit's queue gets the truck and driver at once, without going
    // through an edit.
    if (const std::optional<OrderId> order = console.queue_list(unit.number).selected())
        unit.queue.update(*order, [&](Row& slot) { slot.set(ch_ip::cno, number).set(ch_ip::name, driver); });
}

} // namespace remicon
