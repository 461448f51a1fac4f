#pragma once

#include "platform/table/local_table.h"

// What the table tool and the structure editor do to a table, which they have open exclusively.
namespace remicon {

/// A field of the new structure, and the present field whose data it takes.
struct NewField {
    Field field;
    std::optional<Field> from;
};

/// A table as it would be under a new structure. Nothing has been stored.
struct Restructured {
    /// Throws Error::BadValue for a name or size that no table can have, and for a number that no longer fits.
    static Restructured from(const LocalTable& table, const std::vector<NewField>& fields);

    Structure structure;
    Rows rows;
    QStringList warnings; ///< One line per field that holds data and is removed, narrowed or changed in type.
};

/// Appends rows of another table, fields matched by name. A value that its field cannot take refuses them all.
void append_matching(LocalTable& table, const Rows& rows);
/// Writes the structure and the rows to a new table file. `path`, and the file that it leads to, must end in ".dbf". It
/// may name an existing file only when that is a table that nobody has open, never the open table, a database, a
/// setting or a lock file, and then only when `may_replace` says so. Each refusal throws, and writes nothing. True when
/// the copy was written.
bool copy_table(const LocalTable& table, const Rows& rows, const QString& path,
                const std::function<bool()>& may_replace);
/// Removes the deleted records, and the memo texts that nothing uses, for good.
void purge(LocalTable& table);
/// The same for every record.
void zap(LocalTable& table);

} // namespace remicon
