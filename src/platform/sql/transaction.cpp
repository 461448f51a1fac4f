/*
 * Ties a database transaction to a scope: leaving it without a commit, by an exception too, rolls
 * back.
 */
#include "platform/sql/transaction.h"

namespace remicon {

Transaction::Transaction(Database& database) : m_database(database) {
    m_database.begin();
}

Transaction::~Transaction() {
    m_database.rollback();
}

void Transaction::commit() {
    m_database.commit();
}

Rows Transaction::lock(const ServerTable& table, const Sql& condition, const Parameters& parameters) {
    if (m_database.dialect() == Database::PostgreSQL)
        return m_database.fetch(table, {condition.text + " FOR UPDATE", condition.where}, parameters);
    // SQLite holds the whole database already; any other server locks a row that is written.
    if (m_database.dialect() == Database::Other) {
        const QString column = table.key.front().name();
        // UPDATE takes no ORDER BY, so "A = ? ORDER BY B" is cut to "A = ?"; the words must be in
        // capitals with single spaces.
        const QString rows = condition.text.section(" ORDER BY ", 0, 0);
        m_database.execute("UPDATE " + table.name + " SET " + column + " = " + column + " WHERE " + rows, parameters);
    }
    return m_database.fetch(table, condition, parameters);
}

} // namespace remicon
