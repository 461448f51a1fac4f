#pragma once

#include <QString>

// The two things that Qt's ODBC driver cannot do for us.
namespace remicon::odbc {

/// A connection string for a data source. unixODBC does not find a Korean name through the wide calls that Qt uses,
/// so such a source's attributes are read through the narrow ones and spelt out.
QString connection_string(const QString& data_source);

/// The five-character SQLSTATE of the failure that a statement handle holds.
QString sql_state(void* statement_handle);

} // namespace remicon::odbc
