#pragma once

#include "platform/system/file_lock.h"
#include "platform/system/files.h"
#include "platform/table/cursor.h"

namespace remicon {

class DbfFile;

/// A cursor over a .dbf file. Each change is on the disk when it returns, and is all or nothing.
/// `remove` sets the deletion mark; to clear it, `update` a row whose `deleted` is false.
class LocalTable : public Cursor {
public:
    enum Access { Shared, Exclusive };

    LocalTable() = default;
    explicit LocalTable(const QString& path, Access access = Shared) { open(path, access); }
    /// Makes a table, or replaces one that nobody has open.
    static void create(const QString& path, const Structure& structure, const Rows& rows = {},
                       Readers readers = Readers::AsBefore,
                       std::source_location where = std::source_location::current());

    void open(const QString& path, Access access = Shared);
    /// Closes the table and throws Error::FileDamaged unless it has every field of `expected`, of the same type.
    /// A table of another program would otherwise be read as blanks and overwritten by the first change.
    void require(const Structure& expected);
    void close();
    bool is_open() const { return m_lock.has_value(); }
    const QString& path() const { return m_path; }
    /// Deleted records included.
    int record_count() const { return m_record_count; }

    /// The record of a one-record table. Throws when the table is not open or has none.
    Row first() const;

    void requery() override;
    /// Keeps room beside the file for one more version of it, so that a change that leaves the file no larger is
    /// stored also on a full disk (`write_room_kept`). Room that cannot be had now is taken with a later change.
    void keep_room();

    // A failure to store names `where`, the step that changed the table.
    /// Replaces all records. An empty list empties the table.
    void rewrite(const Rows& rows, std::source_location where = std::source_location::current());
    /// Replaces the structure and all records; rows are matched by field name.
    void rewrite(const Structure& structure, const Rows& rows,
                 std::source_location where = std::source_location::current());
    void append_all(const Rows& rows, std::source_location where = std::source_location::current());
    /// Drops the deleted records for good.
    void pack(std::source_location where = std::source_location::current());

protected:
    void store_update(const Row& before, const Row& after, std::source_location where) override;
    Key store_append(const Row& row, std::source_location where) override;
    void store_remove(const Row& row, std::source_location where) override;

private:
    /// Applies a change to what the file holds now, so that nothing another process wrote is lost.
    void change(const std::function<void(DbfFile&)>& edit, std::source_location where);
    void take(DbfFile& file);
    void require_open() const;

    QString m_path;
    std::optional<FileLock> m_lock;
    int m_record_count = 0;
    bool m_room_kept = false;
};

} // namespace remicon
