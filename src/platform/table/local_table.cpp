/*
 * Keeps a cursor's rows in step with a .dbf file. Every stored change goes through `change`, which
 * locks, reads the file afresh, edits that copy, saves it and reloads the cursor from it. The lock
 * taken by `open` is held until `close` and also serves as the sign that the table is open.
 */
#include "platform/table/local_table.h"

#include "platform/base/error.h"
#include "platform/system/files.h"
#include "platform/table/dbf_file.h"

namespace remicon {

void LocalTable::create(const QString& path, const Structure& structure, const Rows& rows, Readers readers,
                        std::source_location where) {
    // Held until the function returns, so the lock covers building the table as well as saving it.
    const FileLock alone(path, FileLock::Exclusive);
    DbfFile file(path, structure);
    file.set_readers(readers);
    for (const Row& row : rows)
        file.append(row);
    file.save(false, where);
}

void LocalTable::open(const QString& path, Access access) {
    m_lock.reset();
    m_path = path;
    try {
        m_lock.emplace(path, access == Shared ? FileLock::Shared : FileLock::Exclusive);
        requery();
    } catch (...) {
        // Drops the lock and the rows of a table opened before, so a failed open leaves the cursor
        // closed and empty. The path stays for later error messages.
        close();
        throw;
    }
}

void LocalTable::require(const Structure& expected) {
    const Structure& held = structure();
    for (const Field& field : expected.fields()) {
        // Widths and decimals are not compared, nor is the order of the fields; extra fields in
        // the table are accepted.
        if (held.has(field) && held.fields()[held.position(field)].type() == field.type())
            continue;
        close();
        throw Error(Error::FileDamaged, "테이블의 구조가 맞지 않습니다: " + m_path + " (" + field.name() + ")",
                    "테이블 열기");
    }
}

void LocalTable::close() {
    m_lock.reset();
    m_record_count = 0;
    load({});
}

Row LocalTable::first() const {
    require_open();
    if (empty())
        throw Error(Error::RowGone, "테이블에 레코드가 없습니다: " + m_path, "첫 레코드 읽기");
    return at(0);
}

void LocalTable::requery() {
    require_open();
    DbfFile file(m_path);
    take(file);
}

void LocalTable::keep_room() {
    require_open();
    // Set before the room is sought, so later changes ask for it in `save` even if it cannot be
    // had now.
    m_room_kept = true;
    failure_of([&] { keep_room_for(m_path); });
}

void LocalTable::rewrite(const Rows& rows, std::source_location where) {
    change(
        [&](DbfFile& file) {
            file.clear();
            for (const Row& row : rows)
                file.append(row);
        },
        where);
}

void LocalTable::rewrite(const Structure& structure, const Rows& rows, std::source_location where) {
    change(
        [&](DbfFile& file) {
            // Replaces the copy that `change` has read. The new table starts without records, and
            // the rows below fill it.
            file = DbfFile(m_path, structure);
            for (const Row& row : rows)
                file.append(row);
        },
        where);
}

void LocalTable::append_all(const Rows& rows, std::source_location where) {
    change(
        [&](DbfFile& file) {
            for (const Row& row : rows)
                file.append(row);
        },
        where);
}

void LocalTable::pack(std::source_location where) {
    change([](DbfFile& file) { file.pack(); }, where);
}

void LocalTable::store_update(const Row& before, const Row& after, std::source_location where) {
    change(
        [&](DbfFile& file) {
            // Writes just the fields that the caller changed. If another process has meanwhile
            // changed a different field of the record, its value stays.
            for (const Field& field : before.differences(after))
                file.put(before.recno, field, after.value(field));
            if (before.deleted != after.deleted)
                file.set_deleted(before.recno, after.deleted);
        },
        where);
}

Key LocalTable::store_append(const Row& row, std::source_location where) {
    // `change` returns nothing, so the edit hands the new record number out through this variable.
    int recno = 0;
    change([&](DbfFile& file) { recno = file.append(row); }, where);
    return {Decimal(recno)};
}

void LocalTable::store_remove(const Row& row, std::source_location where) {
    change([&](DbfFile& file) { file.set_deleted(row.recno, true); }, where);
}

// If the edit or the save throws, `take` is not reached: the cursor keeps its former rows, and the
// Writing lock is released as the stack unwinds.
void LocalTable::change(const std::function<void(DbfFile&)>& edit, std::source_location where) {
    require_open();
    std::optional<FileLock> writing(std::in_place, m_path, FileLock::Writing);
    // Must come after the Writing lock. Read earlier, the copy could miss what another process
    // saves in between, and saving it would undo that.
    DbfFile file(m_path);
    edit(file);
    file.save(m_room_kept, where);
    writing.reset();
    // Loads from the `DbfFile` just saved, so the cursor shows other processes' changes along with
    // this one.
    take(file);
}

void LocalTable::take(DbfFile& file) {
    Rows rows = file.rows();
    m_record_count = file.record_count();
    load(file.structure(), std::move(rows));
}

void LocalTable::require_open() const {
    if (!is_open())
        throw Error(Error::TableNotOpen, "테이블이 열려 있지 않습니다: " + m_path, "테이블 사용");
}

} // namespace remicon
