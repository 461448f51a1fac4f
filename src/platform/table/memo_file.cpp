/*
 * Reads and appends memo texts in a block file that is held in memory and loaded at first use. A
 * text is known by the number of its first block, and 0 stands for no text. `add` places new
 * entries at the end, and `save` writes the whole file if something has changed. To compact, a
 * caller copies the blocks it wants to the front, lowers its block numbers by the returned
 * distance and then cuts off the rest.
 */
#include "platform/table/memo_file.h"

#include "platform/base/error.h"
#include "platform/system/files.h"
#include "platform/system/folder.h"
#include "platform/text/codepage.h"

#include <QFileInfo>
#include <QtEndian>

namespace remicon {
namespace {

// A 512-byte header (next free block at 0, block size at 6), then blocks of type, length and text; all big-endian.
constexpr int header_size = 512;
constexpr quint16 new_block_size = 64;
constexpr quint32 text_block = 1;

Error damaged(const QString& path, std::source_location where = std::source_location::current()) {
    return {Error::FileDamaged, "메모 파일이 손상되었습니다: " + path, "메모 읽기", where};
}

} // namespace

MemoFile::MemoFile(const QString& table_path) : m_path(table_path) {}

void MemoFile::load(bool may_create) {
    if (!m_bytes.isEmpty())
        return;
    const QFileInfo table(m_path);
    // From here on the path is the memo file's, no longer the table's. Deriving it again after a
    // failed load gives the same path.
    m_path = Folder(table.path()).path(table.completeBaseName() + ".fpt");
    if (may_create && !QFile::exists(m_path)) {
        m_bytes.fill('\0', header_size);
        // The first free block follows the header: 512 / 64 = 8.
        qToBigEndian<quint32>(header_size / new_block_size, m_bytes.data());
        qToBigEndian(new_block_size, m_bytes.data() + 6);
        m_changed = true;
        return;
    }
    const QByteArray bytes = read_file(m_path);
    if (bytes.size() < header_size || qFromBigEndian<quint16>(bytes.constData() + 6) == 0)
        throw damaged(m_path);
    // Assigned after the checks, since bytes that are not empty count as loaded.
    m_bytes = bytes;
}

qint64 MemoFile::block_size() const {
    return qFromBigEndian<quint16>(m_bytes.constData() + 6);
}

QString MemoFile::text(quint32 block) {
    if (block == 0)
        return {};
    load(false);
    // The text starts behind four bytes of type and four of length. The product is 64 bits wide,
    // so a large block number does not wrap.
    const qint64 start = block * block_size() + 8;
    if (start > m_bytes.size())
        throw damaged(m_path);
    const qint64 length = qFromBigEndian<quint32>(m_bytes.constData() + start - 4);
    if (start + length > m_bytes.size())
        throw damaged(m_path);
    return from_codepage(QByteArrayView(m_bytes).sliced(start, length));
}

quint32 MemoFile::add(const QString& text) {
    // Comes before the test for an empty text, so a missing file is set up even when the first
    // text is empty.
    load(true);
    if (text.isEmpty())
        return 0;
    const quint32 block = end();
    QByteArray entry = QByteArray(8, '\0') + to_codepage(text);
    qToBigEndian(text_block, entry.data());
    qToBigEndian(static_cast<quint32>(entry.size() - 8), entry.data() + 4);
    m_bytes += entry;
    // `end` fills the last block and `cut_at` records the next free one. In a new file a text of
    // 10 bytes gets block 8, takes 18 bytes from 512, is padded to 576, and leaves 9 as the next
    // block.
    cut_at(end());
    return block;
}

quint32 MemoFile::end() {
    load(true);
    // The outer remainder makes the padding zero when the size is already a multiple of the block
    // size.
    m_bytes.append((block_size() - m_bytes.size() % block_size()) % block_size(), '\0');
    return static_cast<quint32>(m_bytes.size() / block_size());
}

quint32 MemoFile::copy_to_front(quint32 first) {
    // Rounded up, so that the header is spared when the block size does not divide it.
    const auto front = static_cast<quint32>((header_size + block_size() - 1) / block_size());
    // With 64-byte blocks, `first` 20 and end 25, five blocks go to 8 through 12 and the result is
    // 12. With `first` 10 and end 15 they would reach block 13, past their own start, so nothing
    // is copied.
    if (front + (end() - first) > first)
        return 0;
    const QByteArray texts = m_bytes.sliced(first * block_size());
    // Replaces as many bytes as it inserts, so the file keeps its length and the originals stay
    // where they are until `cut_at`.
    m_bytes.replace(front * block_size(), texts.size(), texts);
    m_changed = true;
    return first - front;
}

void MemoFile::cut_at(quint32 block) {
    m_bytes.truncate(block * block_size());
    qToBigEndian(block, m_bytes.data());
    m_changed = true;
}

void MemoFile::save(std::source_location where) {
    if (std::exchange(m_changed, false))
        write_file(m_path, m_bytes, readers, where);
}

} // namespace remicon
