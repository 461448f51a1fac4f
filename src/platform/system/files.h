#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace remicon {

QByteArray read_file(const QString& path);
/// All or nothing, also when the process is killed, the power fails or the disk is full.
void write_file(const QString& path, const QByteArray& bytes);
/// All or nothing: a line that does not fit leaves the file as it was.
void append_to_file(const QString& path, const QByteArray& bytes);

/// A file written anew beside the old one, which it replaces only once every byte of it is on the disk. Until then,
/// and when anything fails, the old file stays as it was, and nothing is left beside it.
class FileReplacement {
public:
    explicit FileReplacement(QString path);
    ~FileReplacement();
    Q_DISABLE_COPY_MOVE(FileReplacement)

    void write(const char* bytes, qint64 size);
    void write(const QByteArray& bytes) { write(bytes.constData(), bytes.size()); }
    /// Puts the new file in the old one's place.
    void commit();

private:
    [[noreturn]] void fail(qint64 unwritten);

    QString m_path;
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
