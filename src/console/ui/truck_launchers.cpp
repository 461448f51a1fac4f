/*
 * Adds the truck buttons to the console's line and connects each to its screen. Hidden buttons
 * take no room in the layout but stay connected.
 */
#include "console/ui/truck_launchers.h"

#include "platform/forms/controls.h"
#include "status/ui/past_day_review.h"
#include "vehicles/ui/credited_trips.h"
#include "vehicles/ui/water_check_form.h"

namespace remicon {

void add_truck_launchers(QBoxLayout& line, QWidget* console, Station& station) {
    auto* credited = new Button("Command15", "가탕현황");
    auto* past_day = new Button("Command4", "지난일자보기");
    auto* water = new Button("Command6", "물차 현황");
    for (Button* button : {credited, past_day, water})
        line.addWidget(button);
    past_day->hide();
    water->hide();

    // Shared by the water button and a right-click on the past-day button. The console pointer is
    // captured by value, because the handlers outlive this call.
    const auto check_water = [console, &station] { open_water_check(station, console); };
    credited->pushed.on(console, [console, &station] { CreditedTrips(station, console).run(); });
    past_day->pushed.on(console, [console, &station] { open_past_day_review(station, console); });
    past_day->right_clicked.on(console, check_water);
    water->pushed.on(console, check_water);
}

} // namespace remicon
