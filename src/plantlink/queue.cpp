/*
 * Holds the slots in memory and mirrors them in a local table. An edit works on a copy of the
 * list, which is brought back to twelve slots, cleaned and written whole before it replaces the
 * old one. `change` gives up if the write fails, while `follow` keeps the new list and remembers
 * that the file is behind. Orders are looked up by id, because their positions shift with
 * insertions and removals.
 */
#include "plantlink/queue.h"

#include "platform/base/error.h"
#include "platform/text/codepage.h"

namespace remicon {
namespace {

using namespace ch_ip;

/// What an entry writes; the rest of a slot is the issue's.
const Fields& entered_fields() {
    static const Fields fields{code,        saho, hyun,    cno,    name,   bcode,   type,   lube,    s_lube,
                               ch_ip::time, bno,  t_bcode, t_type, moltal, m_bcode, m_bhap, mollube, s_date};
    return fields;
}

/// Another program may have put into a plan what no frame and no local table can hold.
Row storable(Row row) {
    for (const Field& field : row.structure().fields())
        if (field.type() == Type::Text)
            row.set_value(field, printable(std::get<QString>(row.value(field))));
    return row;
}

} // namespace

Queue::Queue(LocalTable& table) : m_table(table) {
    // A removal tells what the panel has done already: a full disk must not keep it out of the file.
    if (table.is_open())
        table.keep_room();
    // A table with ten rows is filled up with two blank slots, and rows past the twelfth are
    // ignored. The ids are handed out anew at each start and are not stored.
    for (int position = 0; position < slot_count; ++position)
        m_slots.push_back(new_slot(position < table.size() ? blank().copy_shared(table.at(position)) : blank()));
}

bool Queue::is_same_job(const Row& slot, const Row& plan) {
    // Cut and cleaned as the entry stored them.
    const Row job = storable(Row(slot.structure())
                                 .set(saho, plan[yejung::SAHO].trimmed())
                                 .set(hyun, plan[yejung::HYUN].trimmed())
                                 .set(s_date, plan[yejung::DATE]));
    const bool same_day = !slot[s_date].isValid() || slot[s_date] == job[s_date]; // Queued before days were kept.
    return same_day && slot[saho].trimmed() == job[saho] && slot[hyun].trimmed() == job[hyun];
}

bool Queue::has_mix_of(const Row& slot, const Row& plan) {
    // The queued name may have been cut to the width of its field. The plan's name passes through
    // the same field first, or a long one would never match.
    const auto as_queued = [&](const QString& mix) {
        return storable(Row(slot.structure()).set(type, mix.trimmed()))[type] == slot[type].trimmed();
    };
    return as_queued(plan[yejung::BHAP]) || as_queued(mix_with_admixture(plan));
}

QString Queue::mix_with_admixture(const Row& plan) {
    return plan[yejung::BHAP] + left_bytes(plan[yejung::HONHWA], 9);
}

int Queue::slot_of(OrderId order) const {
    const auto found = std::ranges::find(m_slots, order, &Slot::id);
    return found == m_slots.end() ? 0 : static_cast<int>(found - m_slots.begin()) + 1;
}

// Nothing stored links the two slots; the mortar is known by its looks. With `mollube` 1 in slot
// 3, slot 4 is its mortar if it has the same `code`, a load, and neither `cno` nor `s_lube`. Once
// either of these is filled in, it counts as an order of its own.
std::optional<OrderId> Queue::mortar_of(OrderId order) const {
    const int number = slot_of(order);
    if (number == 0 || number == slot_count || slot(number)[mollube] <= 0)
        return std::nullopt;
    const Row& next = slot(number + 1);
    const bool is_mortar =
        next[code] == slot(number)[code] && next[cno].isEmpty() && next[s_lube].is_zero() && next[lube] > 0;
    return is_mortar ? std::optional(id_at(number + 1)) : std::nullopt;
}

Row Queue::mortar_slot(const Row& order) const {
    // `cno` and `s_lube` must stay blank here, since `mortar_of` recognises the slot by that.
    Row mortar = blank().copy(order, {code, saho, hyun, ch_ip::time});
    mortar.set(bcode, order[m_bcode]).set(t_bcode, order[m_bcode]).set(type, order[m_bhap]).set(t_type, order[m_bhap]);
    return mortar.set(lube, order[mollube]);
}

std::optional<OrderId> Queue::add(const Row& order) {
    const auto free = std::ranges::find_if(m_slots, is_free, &Slot::row);
    const auto index = free - m_slots.begin();
    // This also covers a full queue, where the index is 12. Past this line the index is at most 9,
    // so the slot behind it exists.
    if (index >= last_entry_slot)
        return std::nullopt;
    // Only the move panel leaves gaps; the mortar then pushes the orders behind it down.
    const bool pushes = order[mollube] > 0 && !is_free(m_slots[index + 1].row);
    // The insertion makes thirteen slots and `changed_by` cuts off the last, so slot 12 has to be
    // free. With orders in 1, 2 and 4, the new one takes 3, its mortar 4, and the old 4 moves to
    // 5.
    if (pushes && !is_free(slot(slot_count)))
        return std::nullopt;

    const Slot added = new_slot(blank().copy(order, entered_fields()));
    change([&](Slots& all) {
        all[index] = added;
        if (pushes)
            all.insert(all.begin() + index + 1, new_slot(mortar_slot(order)));
        else if (order[mollube] > 0)
            all[index + 1] = new_slot(mortar_slot(order));
    });
    return added.id;
}

Queue::Rewrite Queue::rewrite(OrderId id, const Row& order) {
    const int number = slot_of(id);
    if (number == 0)
        return Rewrite::Gone;
    // Both are settled before the edit, which overwrites the `code` and `mollube` that `mortar_of`
    // goes by.
    const bool had_mortar = mortar_of(id).has_value(), has_mortar = order[mollube] > 0;
    if (has_mortar && !had_mortar &&
        (number > last_entry_slot || !is_free(slot(slot_count - 1)) || !is_free(slot(slot_count))))
        return Rewrite::NoRoomForMortar;

    change([&](Slots& all) {
        // `s_prt` is not among the entered fields, so an issued order stays marked. The order
        // keeps its id too.
        all[number - 1].row.copy(order, entered_fields());
        const auto behind = all.begin() + number;
        if (had_mortar && has_mortar)
            behind->row = mortar_slot(order);
        else if (had_mortar)
            all.erase(behind);
        else if (has_mortar)
            all.insert(behind, new_slot(mortar_slot(order)));
    });
    return Rewrite::Done;
}

void Queue::update(OrderId id, const std::function<void(Row&)>& edit) {
    if (const int number = slot_of(id))
        change([&](Slots& all) { edit(all[number - 1].row); });
}

void Queue::mark_issued(OrderId id) {
    if (const int number = slot_of(id))
        follow([&](Slots& all) { all[number - 1].row.set(s_prt, 1); });
}

void Queue::up_data(int number) {
    // The position becomes an id at once; a number above 12 throws from `at`.
    if (number > 0)
        remove({id_at(number)});
}

void Queue::remove(const std::vector<OrderId>& orders) {
    follow([&](Slots& all) {
        std::erase_if(all, [&](const Slot& each) { return std::ranges::count(orders, each.id) > 0; });
    });
}

void Queue::change(const std::function<void(Slots&)>& edit) {
    Slots next = changed_by(edit);
    // The write comes before the assignments: if it throws, the list, the flag and the listeners
    // are left as they were.
    store(next);
    m_slots = std::move(next);
    m_behind = false;
    changed.raise();
}

void Queue::follow(const std::function<void(Slots&)>& edit) {
    Slots next = changed_by(edit);
    const std::optional<Error> failure = failure_of([&] { store(next); });
    m_slots = std::move(next);
    const bool was_behind = std::exchange(m_behind, failure.has_value());
    // Raised before the throw, so listeners learn of the new list even when the file has missed
    // it. If two removals fail in a row, only the first throws, and the next write that works
    // brings both into the file.
    changed.raise();
    if (failure && !was_behind)
        throw *failure;
}

void Queue::catch_up() {
    // An empty edit is enough, because each write carries the whole list. The flag falls only if
    // that write succeeds.
    if (m_behind)
        change([](Slots&) {});
}

Queue::Slots Queue::changed_by(const std::function<void(Slots&)>& edit) {
    Slots next = m_slots;
    edit(next);
    while (next.size() < slot_count)
        next.push_back(new_slot(blank()));
    // Whatever stands past slot 12 is dropped without a word, so callers that insert must first
    // see that the last slot is free.
    next.erase(next.begin() + slot_count, next.end());
    return next;
}

void Queue::store(Slots& next) {
    Rows rows;
    // The cleaned row goes back into the list as well, so that memory holds the same text as was
    // given to the table.
    for (Slot& each : next)
        rows.push_back(each.row = storable(each.row));
    m_table.rewrite(rows);
}

QString Waiting::text() const {
    return pad_left(print.text(2), 10) + pad_left(production.text(2), 10);
}

Waiting bp생산대기계산(const Queue& first, const Queue& second, int plan) {
    Waiting sums;
    for (const Queue* queue : {&first, &second}) {
        for (const Queue::Slot& each : queue->all()) {
            // A mortar slot carries its order's `code` and is counted too: an order of 5 with a
            // mortar of 1 adds 6 to production. Plan 0 would match the free slots.
            if (each.row[code] == plan) {
                sums.print += each.row[s_lube];
                sums.production += each.row[lube];
            }
        }
    }
    return sums;
}

} // namespace remicon
