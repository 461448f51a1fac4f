#pragma once

#include "console/dispatch.h"

class QWidget;

namespace remicon {

/// Adds what nothing shows or starts: `PanelTest`, whose buttons stand in for a panel's reports, and `Timer10`,
/// which would pass on a held report once no ticket screen is at work.
void add_hidden_aids(QWidget* console, Station& station, Dispatch& dispatch);

} // namespace remicon
