#pragma once

#include "platform/base/event.h"
#include "platform/table/row.h"

#include <ranges>
#include <source_location>

namespace remicon {

/// What identifies a row for as long as it exists: its key fields, or its record number where there are none.
using Key = std::vector<Value>;
using Predicate = std::function<bool(const Row&)>;

template <TypedField F>
Predicate equals(const F& field, const typename F::value_type& value) {
    return [=](const Row& row) { return row[field] == value; };
}
/// The usual look-up: the stored text begins with the typed one, and an empty text matches every row.
Predicate begins_with(const Text& field, const QString& typed);
Predicate ends_with(const Text& field, const QString& typed);
/// An empty text is contained in nothing.
Predicate contains(const Text& field, const QString& typed);

/// One level of an order: a field, or anything computed from the row.
struct SortKey {
    SortKey(const std::derived_from<Field> auto& field, Qt::SortOrder direction = Qt::AscendingOrder)
        : value([field](const Row& row) { return row.value(field); }), direction(direction) {}
    SortKey(std::function<Value(const Row&)> value, Qt::SortOrder direction = Qt::AscendingOrder)
        : value(std::move(value)), direction(direction) {}

    std::function<Value(const Row&)> value;
    Qt::SortOrder direction;
};
using Order = std::vector<SortKey>;

/// Rows, an order, a filter and a current row. By itself a table in memory; View and LocalTable put a server table
/// or a file behind it. Rows come out as copies, so none dangles when a panel report re-reads the list, and every
/// change keeps the current row by its key.
class Cursor : public QObject {
public:
    explicit Cursor(Structure structure = {}, Fields key = {});

    const Structure& structure() const { return m_structure; }
    Row blank_row() const { return Row(m_structure); }
    Key key_of(const Row& row) const;

    // The listed rows: those that pass the filter, in order.
    int size() const { return static_cast<int>(m_listed.size()); }
    bool empty() const { return m_listed.empty(); }
    /// The reference, like those of `rows()`, holds only until the next change.
    const Row& at(int position) const { return m_rows[m_listed.at(position)]; }
    auto rows() const {
        return m_listed | std::views::transform([this](int index) -> const Row& { return m_rows[index]; });
    }
    /// Also those that are hidden, in the order in which they were read.
    const Rows& all_rows() const { return m_rows; }
    Rows select(const Predicate& wanted = {}) const;
    std::optional<Row> find(const Predicate& wanted) const;
    /// Also among the rows that the filter hides.
    std::optional<Row> find_key(const Key& key) const;
    int count(const Predicate& wanted) const;
    Decimal sum(const Field& field, const Predicate& wanted = {}) const;
    /// 0 when there is no row.
    int highest(const Number& field) const;

    void set_order(Order order);
    void set_filter(Predicate filter);
    /// Rows that are marked deleted are hidden unless this is on.
    void show_deleted(bool shown);

    // The current row belongs to the screen that shows the cursor. Rules use `find`.
    /// -1 when no row is current.
    int position() const { return m_position; }
    std::optional<Row> current() const;
    /// A position outside the list leaves no row current.
    void go(int position);
    void go_first() { go(0); }
    void go_last() { go(size() - 1); }
    /// Goes to the first such row; stays and returns false when there is none.
    bool locate(const Predicate& wanted);
    bool locate_key(const Key& key);

    /// Reads the rows anew from wherever they live.
    virtual void requery() {}
    /// Stores the fields in which `after` differs from `before` into the row that has the key of `before`.
    /// A failure to store names `where`, the step that changed the rows.
    void update(const Row& before, const Row& after, std::source_location where = std::source_location::current());
    /// `update` for one field.
    template <TypedField F>
    void update(const Row& row, const F& field, const typename F::value_type& value,
                std::source_location where = std::source_location::current()) {
        update(row, Row(row).set(field, value), where);
    }
    /// Returns the key of the new row, which does not become current.
    Key append(const Row& row, std::source_location where = std::source_location::current());
    void remove(const Row& row, std::source_location where = std::source_location::current());
    /// Takes other rows, in memory only. For computed results.
    void load(Rows rows);
    void load(Structure structure, Rows rows);

    Event<> changed; ///< The listed rows, or their values, are not what they were.
    Event<> moved;   ///< `go` or `locate` was called.

protected:
    // A source stores the change, or throws, and then brings the rows up to date. The defaults work in memory.
    virtual void store_update(const Row& before, const Row& after, std::source_location where);
    virtual Key store_append(const Row& row, std::source_location where);
    virtual void store_remove(const Row& row, std::source_location where);

private:
    std::optional<Key> current_key() const;
    int index_of(const Key& key) const;
    int existing_index_of(const Row& row) const;
    void relist(const std::optional<Key>& current);

    Structure m_structure;
    Fields m_key;
    Rows m_rows;
    std::vector<int> m_listed;
    Order m_order;
    Predicate m_filter;
    bool m_show_deleted = false;
    int m_position = -1;
    /// While a key is being edited: the new key, so that the row stays current under it.
    std::optional<Key> m_follow;
};

} // namespace remicon
