/*
 * Queues a plan straight from its row: it refuses or asks when nothing remains, picks a slot, and
 * writes the order and any mortar slot behind it in a single change, so that the file takes both
 * or neither.
 */
#include "plantlink/plan_slot.h"

#include "platform/text/codepage.h"
#include "schema/ticket_status.h"

namespace remicon {

void chul_ip(Operator& user, Queue& queue, const Row& plan, int slot) {
    using namespace ch_ip;
    const Decimal remaining = plan[yejung::JAN];
    if (remaining <= 0 && is_government(plan[yejung::SCODE]))
        return user.tell("관수 예정 초과 입니다. 더이상 출하 안됨니다.", {}, Icon::Stop);
    if (remaining <= 0 && !user.ask("예정 초과 입니다, 계속 출하 하시겠습니까?"))
        return;
    for (int number = 1; slot == 0 && number <= 4; ++number)
        slot = Queue::is_free(queue.slot(number)) ? number : 0;
    if (slot == 0)
        return;

    queue.change([&](Queue::Slots& all) {
        const QString mix = Queue::mix_with_admixture(plan);
        Row& order = all.at(slot - 1).row.copy(plan, {code, saho, hyun, bcode});
        // The load set below leaves room for the mortar: with 8 remaining and a `mollube` of 1 it
        // is 6 - 1 = 5, and with 0.5 remaining it is held at 0.
        order.set(type, mix).set(t_type, mix).set(t_bcode, order[bcode]).set(chk, 0).set(s_date, plan[yejung::DATE]);
        // An overshipped plan would give a negative load, which no frame can carry.
        order.set(lube, std::max<Decimal>(0, std::min(remaining, truck_load) - order[mollube]));
        // Slots count from 1, so `all[slot]` is the slot behind this one. Slot 12 has none, hence
        // the bound before the access.
        if (order[moltal] != "0" && slot < Queue::slot_count && Queue::is_free(all[slot].row)) {
            Row& mortar = all[slot].row.copy(order, {code, saho}).set(chk, 0);
            mortar.set(hyun, pad_right(order[hyun], 10) + "(몰탈추가)")
                .set(t_bcode, order[m_bcode])
                .set(t_type, order[m_bhap]);
        }
    });
}

} // namespace remicon
