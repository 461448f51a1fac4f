#pragma once

#include <QString>

#include <optional>

// The things that Qt's ODBC driver cannot do for us.
namespace remicon::odbc {

/// A connection string for a data source. unixODBC does not find a Korean name through the wide calls that Qt uses,
/// so such a source's attributes are read through the narrow ones and spelt out.
QString connection_string(const QString& data_source);

/// An attribute of a data source, the driver that it names for instance, as odbc.ini has it; empty when there is
/// no such source or attribute.
QString attribute_of(const QString& data_source, const char* key);

/// The five-character SQLSTATE of the failure that a statement handle holds.
QString sql_state(void* statement_handle);

/// Whether the driver knows that a connection is gone; nothing when it cannot tell. It asks nothing of the server.
std::optional<bool> connection_dead(void* connection_handle);

} // namespace remicon::odbc
