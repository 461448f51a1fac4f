#include "platform/table/cursor.h"

#include "platform/base/error.h"

#include <QScopeGuard>

namespace remicon {

Predicate begins_with(const Text& field, const QString& typed) {
    return [=](const Row& row) { return row[field].startsWith(typed); };
}

Predicate ends_with(const Text& field, const QString& typed) {
    return [=](const Row& row) { return row[field].endsWith(typed); };
}

Predicate contains(const Text& field, const QString& typed) {
    return [=](const Row& row) { return !typed.isEmpty() && row[field].contains(typed); };
}

Cursor::Cursor(Structure structure, Fields key) : m_structure(std::move(structure)), m_key(std::move(key)) {}

Key Cursor::key_of(const Row& row) const {
    if (m_key.empty())
        return {Decimal(row.recno)};
    Key key;
    for (const Field& field : m_key)
        key.push_back(row.value(field));
    return key;
}

Rows Cursor::select(const Predicate& wanted) const {
    Rows found;
    for (const Row& row : rows())
        if (!wanted || wanted(row))
            found.push_back(row);
    return found;
}

std::optional<Row> Cursor::find(const Predicate& wanted) const {
    for (const Row& row : rows())
        if (wanted(row))
            return row;
    return std::nullopt;
}

std::optional<Row> Cursor::find_key(const Key& key) const {
    const int index = index_of(key);
    return index < 0 ? std::nullopt : std::optional(m_rows[index]);
}

int Cursor::count(const Predicate& wanted) const {
    return static_cast<int>(std::ranges::count_if(rows(), wanted));
}

Decimal Cursor::sum(const Field& field, const Predicate& wanted) const {
    Decimal total;
    for (const Row& row : rows())
        if (!wanted || wanted(row))
            total += std::get<Decimal>(row.value(field));
    return total;
}

int Cursor::highest(const Number& field) const {
    int highest = 0;
    for (const Row& row : rows())
        highest = std::max(highest, row[field]);
    return highest;
}

void Cursor::set_order(Order order) {
    m_order = std::move(order);
    relist(current_key());
}

void Cursor::set_filter(Predicate filter) {
    m_filter = std::move(filter);
    relist(current_key());
}

void Cursor::show_deleted(bool shown) {
    m_show_deleted = shown;
    relist(current_key());
}

std::optional<Row> Cursor::current() const {
    return m_position < 0 ? std::nullopt : std::optional(at(m_position));
}

void Cursor::go(int position) {
    m_position = position >= 0 && position < size() ? position : -1;
    moved.raise();
}

bool Cursor::locate(const Predicate& wanted) {
    for (int position = 0; position < size(); ++position) {
        if (wanted(at(position))) {
            go(position);
            return true;
        }
    }
    return false;
}

bool Cursor::locate_key(const Key& key) {
    return locate([&](const Row& row) { return key_of(row) == key; });
}

void Cursor::update(const Row& before, const Row& after, std::source_location where) {
    if (before.differences(after).empty() && before.deleted == after.deleted)
        return;
    const Row old_row = before, new_row = after; // The arguments may be references into the rows that change.
    if (current_key() == key_of(old_row))
        m_follow = key_of(new_row);
    const auto done = qScopeGuard([this] { m_follow.reset(); });
    store_update(old_row, new_row, where);
}

Key Cursor::append(const Row& row, std::source_location where) {
    return store_append(Row(row), where);
}

void Cursor::remove(const Row& row, std::source_location where) {
    store_remove(Row(row), where);
}

void Cursor::load(Rows rows) {
    const std::optional<Key> current = current_key();
    m_rows = std::move(rows);
    for (int recno = 0; Row & row : m_rows)
        row.recno = ++recno;
    relist(current);
}

void Cursor::load(Structure structure, Rows rows) {
    const auto ids = [](const Structure& each) { return each.fields() | std::views::transform(&Field::id); };
    if (!std::ranges::equal(ids(structure), ids(m_structure))) {
        // An order or a filter of the old structure may name fields that the new one lacks.
        if (m_structure.size() > 0) {
            m_order.clear();
            m_filter = {};
        }
        m_listed.clear();
        m_position = -1;
    }
    m_structure = std::move(structure);
    load(std::move(rows));
}

void Cursor::store_update(const Row& before, const Row& after, std::source_location) {
    const std::optional<Key> current = current_key();
    Row& row = m_rows[existing_index_of(before)];
    row = Row(row).copy(after, before.differences(after));
    row.deleted = after.deleted;
    relist(current);
}

Key Cursor::store_append(const Row& row, std::source_location) {
    const std::optional<Key> current = current_key();
    Row added = blank_row().copy_shared(row);
    added.recno = m_rows.empty() ? 1 : m_rows.back().recno + 1;
    m_rows.push_back(added);
    relist(current);
    return key_of(added);
}

void Cursor::store_remove(const Row& row, std::source_location) {
    const std::optional<Key> current = current_key();
    m_rows.erase(m_rows.begin() + existing_index_of(row));
    relist(current);
}

std::optional<Key> Cursor::current_key() const {
    return m_position < 0 ? std::nullopt : std::optional(key_of(at(m_position)));
}

int Cursor::index_of(const Key& key) const {
    const auto found = std::ranges::find_if(m_rows, [&](const Row& row) { return key_of(row) == key; });
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

int Cursor::existing_index_of(const Row& row) const {
    const int index = index_of(key_of(row));
    if (index < 0)
        throw Error(Error::RowGone, "자료가 이미 지워졌습니다.", "자료 고치기");
    return index;
}

void Cursor::relist(const std::optional<Key>& current) {
    const bool was_empty = m_listed.empty();
    const int old_position = std::exchange(m_position, -1);
    m_listed.clear();
    std::vector<Key> sort_values(m_rows.size());
    for (int index = 0; index < std::ssize(m_rows); ++index) {
        const Row& row = m_rows[index];
        if ((row.deleted && !m_show_deleted) || (m_filter && !m_filter(row)))
            continue;
        m_listed.push_back(index);
        for (const SortKey& level : m_order)
            sort_values[index].push_back(level.value(row));
    }
    std::ranges::stable_sort(m_listed, [&](int a, int b) {
        for (std::size_t level = 0; level < m_order.size(); ++level)
            if (const int difference = compare(sort_values[a][level], sort_values[b][level]))
                return (difference < 0) == (m_order[level].direction == Qt::AscendingOrder);
        return false;
    });

    const std::optional<Key>& wanted = m_follow ? m_follow : current;
    // Where other programs have left equal keys, the same place is the same row.
    if (wanted && old_position >= 0 && old_position < size() && key_of(at(old_position)) == *wanted)
        m_position = old_position;
    for (int position = 0; wanted && position < size() && m_position < 0; ++position)
        if (key_of(at(position)) == *wanted)
            m_position = position;
    // When the current row is gone its neighbour takes over; the first rows of a list start it at the top.
    if (m_position < 0 && (old_position >= 0 || was_empty))
        m_position = std::min(std::max(old_position, 0), size() - 1);
    changed.raise();
}

} // namespace remicon
