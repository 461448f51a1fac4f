#pragma once

#include "platform/forms/controls.h"
#include "platform/system/clock.h"

namespace remicon {

/// The date and the time of day, with seconds.
class ClockDisplay : public Label {
public:
    explicit ClockDisplay(const Clock& clock);
};

} // namespace remicon
