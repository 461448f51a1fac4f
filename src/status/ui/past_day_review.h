#pragma once

#include "frame/station.h"

class QWidget;

namespace remicon {

/// Opens `o_chul1`, which shows a past day's plans and tickets from its day files, and does not wait for it.
void open_past_day_review(Station& station, QWidget* opener);

} // namespace remicon
