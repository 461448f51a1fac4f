#pragma once

#include "frame/station.h"

class QWidget;

namespace remicon {

/// `rview`: the twelve summaries and their printing, starting from the working date. Returns when it has been closed.
/// The main form is disabled meanwhile, and `Station::period` is left as the operator last set it.
void open_report_screen(Station& station, QWidget* opener);

} // namespace remicon
