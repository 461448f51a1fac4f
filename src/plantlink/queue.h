#pragma once

#include "platform/table/local_table.h"
#include "schema/local.h"

namespace remicon {

/// Names an order for as long as it is queued, wherever the queue moves it. Never used twice in a run.
enum class OrderId : int {};

/// A unit's twelve production-order slots; the panel holds the first three. Each change is one write of the whole
/// table, so the queue is whole whenever the console is killed. A slot's `s_prt` is its printed flag.
///
/// A change that cannot be written changes nothing and throws, except a removal or the mark of a stored ticket: they
/// tell what the panel and the server have done already, so the queue follows them and its file catches up with the
/// next write that works.
class Queue {
public:
    static constexpr int slot_count = 12;
    static constexpr int last_entry_slot = 10;
    static constexpr int panel_slots = 3;

    struct Slot {
        OrderId id;
        Row row;
    };
    using Slots = std::vector<Slot>;

    explicit Queue(LocalTable& table);

    static bool is_free(const Row& slot) { return slot[ch_ip::code] == 0; }
    static bool is_issued(const Row& slot) { return slot[ch_ip::s_prt] == 1; }
    Row blank() const { return Row(ch_ip::file(1).structure); }
    /// Whether a plan is still the job that an order was queued for: of the day that it was queued on, with the
    /// customer and site whose names the slot holds. A deleted plan's number is given again, and every day has its
    /// own numbers.
    static bool is_same_job(const Row& slot, const Row& plan);
    /// Whether the plan still has the mix name that the order was queued with, which its ticket would state. The mix
    /// code may differ on purpose: it is what the panel batches.
    static bool has_mix_of(const Row& slot, const Row& plan);
    /// Whether the order may be ticketed to the plan.
    static bool is_queued_for(const Row& slot, const Row& plan) {
        return is_same_job(slot, plan) && has_mix_of(slot, plan);
    }
    /// The mix name with the start of the admixture's, as the order-entry panel and the plan-row writer queue it.
    static QString mix_with_admixture(const Row& plan);

    /// Slots count from 1.
    const Row& slot(int number) const { return m_slots.at(number - 1).row; }
    OrderId id_at(int number) const { return m_slots.at(number - 1).id; }
    /// 0 once the order has left the queue.
    int slot_of(OrderId order) const;
    /// The mortar slot right behind an order, if it has one.
    std::optional<OrderId> mortar_of(OrderId order) const;
    const Slots& all() const { return m_slots; }

    /// Writes an order, and its mortar slot when `mollube` is above 0, into the first free slot of 1 to 10.
    /// Nothing when there is none.
    std::optional<OrderId> add(const Row& order);
    enum class Rewrite { Done, Gone, NoRoomForMortar };
    /// Replaces a queued order's entries, and adds, changes or drops its mortar slot to match.
    Rewrite rewrite(OrderId id, const Row& order);
    /// Changes fields of one slot; nothing happens when the order has left.
    void update(OrderId id, const std::function<void(Row&)>& edit);
    /// Marks a slot whose ticket the server holds.
    void mark_issued(OrderId id);
    /// Removes a slot; those behind it move up. Slot 0 is nothing.
    void up_data(int number);
    void remove(const std::vector<OrderId>& orders);
    /// Any other rearrangement. Free slots fill the queue up again; more than twelve must not be left occupied.
    void change(const std::function<void(Slots&)>& edit);

    /// Whether the file lacks changes that the queue has followed, because they could not be written.
    bool is_behind() const { return m_behind; }
    /// Writes what the file lacks; throws when that fails again.
    void catch_up();
    /// For `change`: a row under a new id.
    Slot new_slot(const Row& row) { return {OrderId(++m_last_id), row}; }

    Event<> changed;

private:
    Row mortar_slot(const Row& order) const;
    /// Only the first failure of a run of them is thrown; the others would tell the same.
    void follow(const std::function<void(Slots&)>& edit);
    Slots changed_by(const std::function<void(Slots&)>& edit);
    void store(Slots& next);

    LocalTable& m_table;
    Slots m_slots;
    int m_last_id = 0;
    bool m_behind = false;
};

/// What is queued for a plan on both units.
struct Waiting {
    Decimal print, production;

    /// Both sums, right-aligned in ten places each.
    QString text() const;
};
Waiting bp생산대기계산(const Queue& first, const Queue& second, int plan);

} // namespace remicon
