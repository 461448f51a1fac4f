#pragma once

#include <QByteArray>
#include <QString>

namespace remicon {

QByteArray read_file(const QString& path);
/// All or nothing, also when the process is killed or the power fails.
void write_file(const QString& path, const QByteArray& bytes);
void append_to_file(const QString& path, const QByteArray& bytes);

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
