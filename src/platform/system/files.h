#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>
#include <source_location>

namespace remicon {

QByteArray read_file(const QString& path);
/// At most the first `most` bytes of an ordinary file; nothing for a link, a pipe, a device, a folder or a missing
/// file, which are never followed or waited on. `cut` tells whether the file holds more. Throws when it cannot be read.
std::optional<QByteArray> read_start_of_file(const QString& path, qint64 most, bool& cut);

/// Who may read and write a file that a step makes or replaces.
enum class Readers {
    AsBefore, ///< those of the file that it replaces, else the usual ones
    Owner,    ///< its owner alone, as a file that holds a password must be
};
/// `Owner` for a file that nobody else may read, so that a copy keeps it as much to itself.
Readers readers_of(const QString& path);
/// Takes a file from everyone but its owner. Throws when that fails, unless the file is missing.
void keep_to_owner(const QString& path);
/// The file that a path names, through any symbolic links, also when it does not exist yet. Two paths to one file give
/// one answer, and what is written there changes the file, not a link to it.
QString real_path(const QString& path);
/// All or nothing, also when the process is killed, the power fails or the disk is full. An error names `where`, the
/// step that wrote.
void write_file(const QString& path, const QByteArray& bytes,
                std::source_location where = std::source_location::current());
void write_file(const QString& path, const QByteArray& bytes, Readers readers,
                std::source_location where = std::source_location::current());
/// All or nothing: a line that does not fit leaves the file as it was.
void append_to_file(const QString& path, const QByteArray& bytes,
                    std::source_location where = std::source_location::current());

/// Sets room aside beside a file, as large as the file, so that `write_room_kept` can replace it on a full disk. Throws
/// when there is no room for it.
void keep_room_for(const QString& path);
/// `write_file`, which falls back on the room kept for the file when the disk has no other: the new version is written
/// into the room, which then changes places with the old version, so that the old becomes the room for the next. So a
/// file that does not grow can be replaced on a full disk, with the same all or nothing. Room used up, or never kept,
/// is set aside again with the next write that works.
void write_room_kept(const QString& path, const QByteArray& bytes,
                     std::source_location where = std::source_location::current());

/// A file written anew beside the old one, which it replaces only once every byte of it is on the disk. Until then,
/// and when anything fails, the old file stays as it was, and nothing is left beside it.
class FileReplacement {
public:
    explicit FileReplacement(QString path, Readers readers = Readers::AsBefore,
                             std::source_location where = std::source_location::current());
    ~FileReplacement();
    Q_DISABLE_COPY_MOVE(FileReplacement)

    void write(const char* bytes, qint64 size);
    void write(const QByteArray& bytes) { write(bytes.constData(), bytes.size()); }
    /// Puts the new file in the old one's place.
    void commit();
    /// The new file, while it is being written.
    QString pending_path() const { return m_file.fileName(); }
    qint64 written() const { return m_written; }

private:
    [[noreturn]] void fail(qint64 unwritten);

    QString m_path;
    std::source_location m_where;
    QFile m_file;
    qint64 m_written = 0;
};

/// A file that exists for as long as this object lives, to tell outside observers that something is open.
class MarkerFile {
public:
    explicit MarkerFile(QString path, const QByteArray& content = {});
    ~MarkerFile();
    Q_DISABLE_COPY_MOVE(MarkerFile)

private:
    QString m_path;
};

} // namespace remicon
