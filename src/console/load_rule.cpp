/*
 * Works out the quantities proposed for a plan's next truck: what is left of the plan, capped at
 * one truck load. Once nothing is left, a government plan gets 0, while another plan may still get
 * a full truck.
 */
#include "console/load_rule.h"

#include "plantlink/plan_slot.h"
#include "schema/ticket_status.h"

namespace remicon {

Proposal propose_for_chosen(const Row& plan, const Waiting& queued) {
    const bool government = is_government(plan[yejung::SCODE]);
    const auto load = [&](Decimal waiting) {
        // A government plan with 10 left and 6 waiting has a rest of 4; any other plan ignores
        // what waits.
        const Decimal rest = plan[yejung::JAN] - (government ? waiting : 0);
        return rest >= 0 ? std::min(rest, truck_load) : government ? 0 : truck_load;
    };
    return {load(queued.print), load(queued.production)};
}

Proposal propose_for_typed(const Row& plan, int unit) {
    const bool government = is_government(plan[yejung::SCODE]);
    const Decimal rest = plan[yejung::JAN];
    // The units differ at a rest of exactly 0: unit 1 takes the plan as used up, so a government
    // plan is locked at 0 and another gets a full truck, while unit 2 proposes 0, unlocked.
    const bool used_up = unit == 1 ? rest <= 0 : rest < 0;
    const Decimal load = !used_up ? std::min(rest, truck_load) : government ? 0 : truck_load;
    return {load, load, used_up && government && unit == 1};
}

} // namespace remicon
