#pragma once

#include "platform/table/row.h"

namespace remicon {

/// A table of a server database, as we create and address it.
struct ServerTable {
    QString name;
    Structure structure;
    Fields key;                       ///< Identifies a row; unique unless `unique_key` says otherwise.
    std::vector<Fields> indexes = {}; ///< Besides the key's.
    bool unique_key = true;
    /// Unique in a table that we create. One that another program made may repeat them, so they are no key.
    Fields unique_if_ours = {};
};

/// A stored procedure with the body that stands in where the plant has none of its own.
struct Procedure {
    QString name;
    Fields parameters;
    QString body; ///< One statement; $1, $2, ... are the parameters.
};

/// "A, B, C"
QString column_list(const Fields& fields);
/// "?, ?, ?"
QString placeholders(std::size_t count);
/// The condition on the table's key that finds the row with the key of `row`; the key's values are appended to
/// `parameters`. Other programs pad their texts with blanks and leave NULLs, and our rows hold neither.
QString key_condition(const ServerTable& table, const Row& row, std::vector<Value>& parameters);

} // namespace remicon
