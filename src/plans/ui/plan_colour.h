#pragma once

#include "plans/plan_rules.h"
#include "platform/forms/look.h"

namespace remicon {

/// A plan's row in the plan grid of either station.
inline QColor plan_colour(const Row& plan, bool current) {
    if (current)
        return colours::cyan;
    if (is_finished(plan))
        return {128, 128, 128};
    return plan[yejung::STA_TIME].trimmed() == plan_state::on_hold ? QColor(212, 208, 200) : colours::white;
}

} // namespace remicon
