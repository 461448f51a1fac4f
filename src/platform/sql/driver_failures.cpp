/*
 * Sorts driver failures by SQLite's own texts and codes, or else by the SQLSTATE and connection
 * state read through raw ODBC handles.
 */
#include "platform/sql/driver_failures.h"

#include "platform/system/odbc.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>

namespace remicon {

QString reason_of(const QSqlError& error) {
    return (error.databaseText().isEmpty() ? error.driverText() : error.databaseText()).simplified();
}

void* handle_of(const QVariant& handle) {
    // The variant holds the handle itself, so its data is read as a pointer to a pointer.
    return handle.isValid() ? *static_cast<void* const*>(handle.constData()) : nullptr;
}

Error::Code code_of(const QSqlQuery& query, bool sqlite) {
    if (sqlite)
        return query.lastError().databaseText().startsWith("UNIQUE") ? Error::DuplicateKey : Error::ServerRefused;
    void* statement = handle_of(query.result()->handle());
    const QString state = statement ? odbc::sql_state(statement) : QString();
    // 23505 is PostgreSQL's unique violation; 23000 is the general integrity class, which other
    // drivers report.
    if (state == "23505" || state == "23000")
        return Error::DuplicateKey;
    return state.startsWith("40") ? Error::Deadlock : Error::ServerRefused;
}

bool costs_connection(const QSqlDatabase& link, const QSqlError& error, void* statement, bool sqlite) {
    if (sqlite) {
        constexpr int io_error = 10, cannot_open = 14; // Extended codes keep the primary one in the low byte.
        // A failed read arrives as 266, which is 10 + 256, and the mask brings it back to 10.
        const int code = error.nativeErrorCode().toInt() & 0xff;
        return code == io_error || code == cannot_open;
    }
    // When the driver gives an answer it is final, even a no; the statement's state counts just
    // when there is none.
    if (const std::optional<bool> dead = odbc::connection_dead(handle_of(link.driver()->handle())))
        return *dead;
    return statement && odbc::sql_state(statement).startsWith("08"); // The class of connection failures.
}

} // namespace remicon
