/*
 * Builds a SELECT for one server table, loads its rows into the base cursor, and passes each
 * change to the server before the cursor. A statement that throws therefore leaves the cursor's
 * rows as they were.
 */
#include "platform/sql/view.h"

namespace remicon {

// The base is built before the members, so `definition.columns` is still whole here; the
// definition is moved from only afterwards.
View::View(Database& database, const ServerTable& table, Definition definition)
    : Cursor(definition.columns.empty() ? table.structure : Structure(definition.columns), table.key),
      m_database(database), m_table(table), m_definition(std::move(definition)) {}

void View::requery() {
    const Database::Reading read = reading();
    load(m_database.select(read.result, read.sql, read.parameters));
}

Database::Reading View::reading() const {
    QString sql = "SELECT " + column_list(structure().fields()) + " FROM " + m_table.name;
    if (!m_definition.condition.isEmpty())
        sql += " WHERE " + m_definition.condition;
    sql += " ORDER BY " + column_list(m_table.key);
    return {structure(), sql, m_definition.parameters ? m_definition.parameters() : Parameters()};
}

void View::store_update(const Row& before, const Row& after, std::source_location where) {
    m_database.update(m_table, before, after);
    // A row whose key the cursor does not hold is changed on the server alone.
    if (find_key(key_of(before)))
        Cursor::store_update(before, after, where);
}

Key View::store_append(const Row& row, std::source_location where) {
    m_database.insert(m_table, row);
    return Cursor::store_append(row, where);
}

void View::store_remove(const Row& row, std::source_location where) {
    m_database.remove(m_table, row);
    if (find_key(key_of(row)))
        Cursor::store_remove(row, where);
}

} // namespace remicon
