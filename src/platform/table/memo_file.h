#pragma once

#include <QByteArray>
#include <QString>

namespace remicon {

/// The .fpt file beside a table with memo fields. Texts are only ever added, and the file is saved before its
/// table, so the table on disk never points at a block that is missing or has changed.
class MemoFile {
public:
    explicit MemoFile(const QString& table_path);

    QString text(quint32 block);
    /// The new text's block; 0 for an empty text.
    quint32 add(const QString& text);
    void save();

private:
    void load(bool may_create);
    qint64 block_size() const;

    QString m_path;
    QByteArray m_bytes;
    bool m_changed = false;
};

} // namespace remicon
