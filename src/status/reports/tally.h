#pragma once

#include "platform/sql/database.h"

// A summary is made in two steps. The server groups the rows by their raw columns and sums them; the few groups that
// come back are then merged and ordered here, where a NULL, a blank and a padded text are one and the same, and where
// the order does not depend on the server's collation.
namespace remicon::tally {

/// A column of a query: a field of the table, or any SQL read as `field`.
struct Term {
    Term(const std::derived_from<Field> auto& field) : field(field), sql(field.name()) {}
    Term(const Field& field, QString sql) : field(field), sql(std::move(sql)) {}

    Field field;
    QString sql;
};
using Terms = std::vector<Term>;
Terms operator+(Terms first, const Terms& second);

/// The rows of a table that lie in a range of days.
class Days {
public:
    static Days tickets(Database& shipping, QDate first, QDate last);
    /// Those with a truck: a row that was never given one is no trip.
    static Days water_trips(Database& shipping, QDate first, QDate last);
    static Days plans(Database& shipping, QDate first, QDate last);

    Days where(const QString& condition, const Parameters& parameters = {}) const;
    /// Without the statuses that are not billed.
    Days valid() const;

    /// Row by row, by day and number.
    Rows list(const Terms& columns) const;
    Rows group(const Terms& keys, const Terms& aggregates) const;
    /// The groups in the order of their last rows, so that `merge` takes the remaining fields from the very last.
    Rows group_in_order(const Terms& keys, const Terms& aggregates) const;

private:
    Days(Database& database, const ServerTable& table, QDate first, QDate last);
    Rows select(const Terms& columns, const QString& ending) const;

    Database& m_database;
    const ServerTable& m_table; ///< Its key is a day and a number within the day.
    QString m_condition;
    Parameters m_parameters;
};

/// Adds rows of another structure, matched by field name; what they lack is blank.
void append(Rows& rows, const Structure& structure, const Rows& more);
/// Stable. The rows share one structure.
void sort(Rows& rows, const Fields& keys);
/// The same, but first by the customer's class, descending: government customers come before private ones.
void sort_by_class(Rows& rows, const Fields& keys);
/// Sorts by `keys` and makes one row of those that share them. Fields that are not summed are the last row's.
void merge(Rows& rows, const Fields& keys, const Fields& sums);

} // namespace remicon::tally
