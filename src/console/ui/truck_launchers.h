#pragma once

#include "frame/station.h"

class QBoxLayout;
class QWidget;

namespace remicon {

/// "가탕현황", and the two buttons that the console never shows: the past-day review and the water-truck check form.
void add_truck_launchers(QBoxLayout& line, QWidget* console, Station& station);

} // namespace remicon
