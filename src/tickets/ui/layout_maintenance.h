#pragma once

#include "frame/station.h"

class QWidget;

namespace remicon {

/// Leads through the ticket layouts: the manual ticket's first, then each that can be copied from it.
void maintain_ticket_layouts(Station& station, QWidget* opener);

} // namespace remicon
