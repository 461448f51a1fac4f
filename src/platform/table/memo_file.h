#pragma once

#include "platform/system/files.h"

#include <QByteArray>
#include <QString>

#include <source_location>

namespace remicon {

/// The .fpt file beside a table with memo fields. No text in use is ever overwritten, and the file is saved before its
/// table, so the table on disk never points at a block that is missing or has changed.
class MemoFile {
public:
    explicit MemoFile(const QString& table_path);

    QString text(quint32 block);
    /// The new text's block; 0 for an empty text.
    quint32 add(const QString& text);
    /// A failure names `where`.
    void save(std::source_location where = std::source_location::current());

    Readers readers = Readers::AsBefore;

    // For DbfFile::compact_memos.
    /// The block that the next text will get.
    quint32 end();
    /// Copies the blocks from `first` on over the file's first blocks, and returns by how many blocks they have moved:
    /// 0 when they would overwrite themselves.
    quint32 copy_to_front(quint32 first);
    void cut_at(quint32 block);

private:
    void load(bool may_create);
    qint64 block_size() const;

    QString m_path;
    QByteArray m_bytes;
    bool m_changed = false;
};

} // namespace remicon
