#pragma once

#include "plantlink/queue.h"

namespace remicon {

/// A place in either queue: 1 to 10 are unit 1's slots, 11 to 20 unit 2's.
struct Position {
    int number;

    static Position of(int unit, int slot) { return {slot + (unit - 1) * Queue::last_entry_slot}; }
    bool is_valid() const { return number >= 1 && number <= 2 * Queue::last_entry_slot; }
    int unit() const { return number <= Queue::last_entry_slot ? 1 : 2; }
    int slot() const { return number - (unit() - 1) * Queue::last_entry_slot; }
};

/// Moves a slot, with its printed flag, to a slot of the same or the other queue; nothing is sent to the panels.
/// Returns why it was refused; empty when it is done.
QString move_order(Queue& source, OrderId order, Queue& target, Position to);

} // namespace remicon
