#pragma once

#include "platform/table/memo_file.h"
#include "platform/table/row.h"

#include <source_location>

namespace remicon {

/// The bytes of one .dbf file, in memory. What is not changed is saved exactly as it was read.
class DbfFile {
public:
    /// Reads the file. Throws Error::FileDamaged for one that is cut short or is no table.
    explicit DbfFile(const QString& path);
    /// An empty table; nothing is written before `save`.
    DbfFile(const QString& path, const Structure& structure);

    const Structure& structure() const { return m_structure; }
    int record_count() const { return m_count; }
    Rows rows();

    void put(int recno, const Field& field, const Value& value);
    void set_deleted(int recno, bool deleted);
    /// Takes the fields that the row shares with the table. Returns the record number.
    int append(const Row& row);
    /// Drops the records that are marked deleted.
    void pack();
    void clear();
    /// All or nothing. With `room_kept`, on a full disk too, in the room kept beside the file (`write_room_kept`). A
    /// failure names `where`.
    void save(bool room_kept = false, std::source_location where = std::source_location::current());
    /// Drops the memo texts that no record uses, and saves. Nobody else may have the table open.
    void compact_memos();
    /// Who may read the table and its texts once they are saved.
    void set_readers(Readers readers) {
        m_readers = readers;
        m_memos.readers = readers;
    }

private:
    struct Column {
        char letter;
        int offset;
        int size;
    };
    void read_header();
    char* record(int recno);
    Value decode(const Field& field, const Column& column, QByteArrayView bytes);
    QByteArray encode(const Field& field, const Column& column, const Value& value);
    [[noreturn]] void damaged(const QString& why) const;

    QString m_path;
    QByteArray m_bytes; ///< Header and records, without the end mark.
    MemoFile m_memos;
    Structure m_structure;
    std::vector<Column> m_columns;
    int m_header_size = 0;
    int m_record_size = 0;
    int m_count = 0;
    Readers m_readers = Readers::AsBefore;
};

} // namespace remicon
