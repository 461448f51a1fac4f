#pragma once

#include "platform/base/error.h"

class QSqlDatabase;
class QSqlError;
class QSqlQuery;
class QVariant;

// What a failure that Qt's SQL drivers report means to us.
namespace remicon {

/// The server's words, else the driver's, on one line.
QString reason_of(const QSqlError& error);
/// The ODBC handle that a Qt handle holds.
void* handle_of(const QVariant& handle);
/// A duplicate key, a deadlock or serialization failure, or any other refusal.
Error::Code code_of(const QSqlQuery& query, bool sqlite);
/// Whether a failure has cost the connection. The driver knows best, since the first failure after a server
/// stops carries the server's last words, not a connection state. SQLite's file has become unreadable.
bool costs_connection(const QSqlDatabase& link, const QSqlError& error, void* statement, bool sqlite);

} // namespace remicon
