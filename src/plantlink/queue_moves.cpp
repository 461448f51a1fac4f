#include "plantlink/queue_moves.h"

#include "plantlink/frames.h"

namespace remicon {

QString move_order(Queue& source, OrderId order, Queue& target, Position to) {
    const int from = source.slot_of(order);
    if (from == 0)
        return "생산지시가 이미 대기열에서 빠졌습니다.";
    if (&source == &target) {
        source.change([&](Queue::Slots& all) {
            const Queue::Slot moved = all[from - 1];
            all.erase(all.begin() + from - 1);
            all.insert(all.begin() + to.slot() - 1, moved);
        });
        return {};
    }

    const Row moved = source.slot(from);
    constexpr int overwritten = Queue::last_entry_slot + 1;
    if (!Queue::is_free(target.slot(overwritten)))
        return QString("%1호기에 빈 자리가 없습니다.").arg(to.unit());
    if (moved[ch_ip::lube] > largest_load(to.unit()))
        return QString("%1호기로 보낼 수 없는 생산량입니다.").arg(to.unit());
    // Two files cannot be written as one. A kill in between loses the order from sight, which is the lesser harm:
    // in both queues it would be batched and billed twice.
    const Queue::Slots before = source.all();
    source.change([&](Queue::Slots& all) { all.erase(all.begin() + from - 1); }); // Not on a full disk.
    try {
        target.change([&](Queue::Slots& all) {
            all.erase(all.begin() + overwritten - 1);
            all.insert(all.begin() + to.slot() - 1, target.new_slot(moved));
        });
    } catch (...) {
        source.change([&](Queue::Slots& all) { all = before; });
        throw;
    }
    return {};
}

} // namespace remicon
