#pragma once

#include "plantlink/queue.h"
#include "platform/base/operator.h"

namespace remicon {

/// A full truck, in m³.
inline constexpr Decimal truck_load = 6;

/// Writes a plan into a slot: the given one, else the first free one of 1 to 4. No screen calls it.
void chul_ip(Operator& user, Queue& queue, const Row& plan, int slot = 0);

} // namespace remicon
