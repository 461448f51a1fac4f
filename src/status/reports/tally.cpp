/*
 * Reads grouped or single rows of a day range from the server and finishes them in memory. A
 * `Days` value carries a condition with its parameters; `where` returns a narrower copy, and
 * `list`, `group` and `group_in_order` turn it into a query. The rows that come back have the
 * structure of that query, so `append` first brings them into a common one, after which `sort` and
 * `merge` can compare them by position. `merge` depends on the sort being stable, since the last
 * of equal rows decides the unsummed fields.
 */
#include "status/reports/tally.h"

#include "schema/ticket_status.h"
#include "status/reports/result_fields.h"

namespace remicon::tally {
namespace {

QString sql_of(const Terms& terms) {
    QStringList parts;
    for (const Term& term : terms)
        parts << term.sql;
    return parts.join(", ");
}

/// SQL for a whole number that grows with the day.
QString day_number(Database::Dialect dialect, const QString& day) {
    // The three results differ in size, which does no harm, as they are compared only within one
    // query.
    if (dialect == Database::SQLite)
        return "CAST(julianday(" + day + ") AS INTEGER)";
    if (dialect == Database::PostgreSQL)
        return "CAST(CAST(" + day + " AS DATE) - DATE '2000-01-01' AS BIGINT)";
    // Giving each year 366 places keeps the years apart: 31 December 2024 is 24 * 366 + 366 =
    // 9150, and 1 January 2025 is 25 * 366 + 1 = 9151.
    return "(({fn YEAR(" + day + ")} - 2000) * 366 + {fn DAYOFYEAR(" + day + ")})";
}

/// Compares by position: a year's list has too many rows to look each field up by name.
class RowOrder {
public:
    // Positions are taken from the first row and hold for all, so the rows must share one
    // structure. No reference to the rows is kept, which lets `merge` move them while it still
    // uses the order.
    RowOrder(const Rows& rows, const Fields& keys) {
        if (!rows.empty())
            for (const Field& key : keys)
                m_positions.push_back(rows.front().structure().position(key));
    }

    bool operator()(const Row& a, const Row& b) const {
        for (const int position : m_positions)
            if (const int order = compare(a.values()[position], b.values()[position]))
                return order < 0;
        return false;
    }

private:
    std::vector<int> m_positions;
};

} // namespace

Terms operator+(Terms first, const Terms& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// BETWEEN takes in both ends, and a range whose last day is before its first selects nothing.
// `vehicle_month` relies on that.
Days::Days(Database& database, const ServerTable& table, QDate first, QDate last)
    : m_database(database), m_table(table),
      m_condition(table.key[0].name() + " BETWEEN ? AND ?"), m_parameters{first, last} {}

Days Days::tickets(Database& shipping, QDate first, QDate last) {
    return {shipping, songjang::table(), first, last};
}

Days Days::water_trips(Database& shipping, QDate first, QDate last) {
    return Days(shipping, wator::table(), first, last).where(QString("NOT ") + wator::without_truck);
}

Days Days::plans(Database& shipping, QDate first, QDate last) {
    return {shipping, yejung::table(), first, last};
}

// The parentheses keep an OR inside the condition from reaching past the AND. Parameters are bound
// by position, so they are added in the order of the question marks.
Days Days::where(const QString& condition, const Parameters& parameters) const {
    Days fewer = *this;
    fewer.m_condition += " AND (" + condition + ")";
    fewer.m_parameters.insert(fewer.m_parameters.end(), parameters.begin(), parameters.end());
    return fewer;
}

Days Days::valid() const {
    return where(status::shipped_sql);
}

// Column SQL must not contain a `?`: it would stand before those of the condition and shift every
// parameter.
Rows Days::select(const Terms& columns, const QString& ending) const {
    Fields fields;
    for (const Term& column : columns)
        fields.push_back(column.field);
    return m_database.select(
        fields, "SELECT " + sql_of(columns) + " FROM " + m_table.name + " WHERE " + m_condition + ending, m_parameters);
}

Rows Days::list(const Terms& columns) const {
    return select(columns, " ORDER BY " + column_list(m_table.key));
}

// The keys' SQL is repeated in GROUP BY, so a computed key such as the hour is grouped by its
// expression.
Rows Days::group(const Terms& keys, const Terms& aggregates) const {
    return select(keys + aggregates, " GROUP BY " + sql_of(keys));
}

Rows Days::group_in_order(const Terms& keys, const Terms& aggregates) const {
    // Day and number become one figure that grows with both: day 9210 and number 12 give 92100012.
    // This holds while numbers stay below 10000. COALESCE keeps a row without a number in the
    // running, as MAX would skip a NULL.
    constexpr Amount last_row{"last_row", 14, 0};
    const QString place = QString("MAX(%1 * 10000 + COALESCE(%2, 0))")
                              .arg(day_number(m_database.dialect(), m_table.key[0].name()), m_table.key[1].name());
    Rows rows = group(keys, aggregates + Terms{{last_row, place}});
    sort(rows, {last_row});
    return rows;
}

// Columns that `structure` lacks, such as the `last_row` of `group_in_order`, are dropped here.
void append(Rows& rows, const Structure& structure, const Rows& more) {
    // Setting a field also rounds it, which rids a sum of SQLite's binary fractions.
    for (const Row& row : more)
        rows.emplace_back(structure).copy_shared(row);
}

void sort(Rows& rows, const Fields& keys) {
    const RowOrder order(rows, keys);
    std::vector<Row*> sorted; // Pointers are much cheaper to shuffle than rows.
    for (Row& row : rows)
        sorted.push_back(&row);
    std::ranges::stable_sort(sorted, [&](const Row* a, const Row* b) { return order(*a, *b); });
    Rows result;
    result.reserve(rows.size());
    for (Row* row : sorted)
        result.push_back(std::move(*row));
    rows = std::move(result);
}

// The map runs from the greatest class down, so "2" comes before "1" and a blank code comes last.
// Empty `keys` leave the order within a class as it was.
void sort_by_class(Rows& rows, const Fields& keys) {
    std::map<QString, Rows, std::greater<>> classes;
    for (Row& row : rows)
        classes[row[result::SCODE].left(1)].push_back(std::move(row));
    rows.clear();
    for (auto& [name, members] : classes) {
        sort(members, keys);
        std::ranges::move(members, std::back_inserter(rows));
    }
}

// `sums` must name number fields, since `std::get` throws for another kind of value.
void merge(Rows& rows, const Fields& keys, const Fields& sums) {
    sort(rows, keys);
    const RowOrder precedes(rows, keys);
    Rows merged;
    for (Row& row : rows) {
        // After the sort, a row that the previous one does not precede has the same keys. The
        // later row takes over the sum and replaces the earlier: 6, 12 and 18 become 18 and then
        // 36, in the row that held 18.
        if (!merged.empty() && !precedes(merged.back(), row)) {
            for (const Field& sum : sums)
                row.set_value(sum, std::get<Decimal>(merged.back().value(sum)) + std::get<Decimal>(row.value(sum)));
            merged.pop_back();
        }
        merged.push_back(std::move(row));
    }
    rows = std::move(merged);
}

} // namespace remicon::tally
