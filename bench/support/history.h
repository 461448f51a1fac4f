#pragma once

#include "support/plant.h"

namespace remicon {

/// A plant's past at the pace of a busy one: 60 plans and 329 tickets a day, over 5,000 customers, 9,000 sites
/// and 120 trucks, so that ten years come to 1.2 million tickets.
struct History {
    static constexpr int plans_a_day = 60, tickets_a_day = 329;
    static constexpr int customers = 5000, sites = 9000, trucks = 120;

    /// Fills an empty plant with its master data, `days` of history before its clock's day, and 60 plans for that
    /// day itself, each with room for many loads. Takes a few large statements, each in one transaction.
    static void make(Plant& plant, int days);
    /// Takes back what an earlier run did on the plant's day, so that each run starts from the same plant.
    static void start_day_anew(Plant& plant);
    /// Empties the console's queues, which it keeps between runs.
    static void free_queues(Plant& plant);
};

} // namespace remicon
