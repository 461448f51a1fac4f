#pragma once

#include "frame/station.h"

class QWidget;

namespace remicon {

/// The office station's first step: the update check, then the last update's note. True when the update script has
/// taken over and the program must end.
bool sampleappmain(Station& station, QWidget* window);

} // namespace remicon
