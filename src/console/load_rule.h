#pragma once

#include "plantlink/queue.h"

// How much the next truck of a plan should take.
namespace remicon {

struct Proposal {
    Decimal print, production;
    bool locked = false; ///< The dispatcher may not change the quantities.
};

/// For a plan chosen in the grid. A government plan gets nothing beyond what is planned and not yet queued.
Proposal propose_for_chosen(const Row& plan, const Waiting& queued);
/// For a plan number typed into a unit's entry row; what is queued does not count.
Proposal propose_for_typed(const Row& plan, int unit);

} // namespace remicon
