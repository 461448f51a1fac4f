#include "platform/system/files.h"

#include "platform/base/error.h"

#include <QDir>
#include <QSaveFile>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace remicon {
namespace {

/// A rename is only on the disk once its folder is.
void sync_folder_of([[maybe_unused]] const QString& path) {
#ifndef Q_OS_WIN
    const int folder = ::open(QFile::encodeName(QFileInfo(path).path()).constData(), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
#endif
}

Error unwritable(const QFileDevice& file, std::source_location where = std::source_location::current()) {
    return {Error::FileUnwritable, "파일에 쓸 수 없습니다: " + file.fileName() + " (" + file.errorString() + ")",
            "파일 쓰기", where};
}

} // namespace

QByteArray read_file(const QString& path) {
    QFile file(path);
    if (!file.exists())
        throw Error(Error::FileMissing, "파일이 없습니다: " + path, "파일 읽기");
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError)
        throw Error(Error::FileUnreadable, "파일을 읽을 수 없습니다: " + path + " (" + file.errorString() + ")",
                    "파일 읽기");
    return bytes;
}

void write_file(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw unwritable(file);
    sync_folder_of(path);
}

void append_to_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::Append) || file.write(bytes) != bytes.size() || !file.flush())
        throw unwritable(file);
}

MarkerFile::MarkerFile(QString path, const QByteArray& content) : m_path(std::move(path)) {
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
        throw unwritable(file);
}

MarkerFile::~MarkerFile() {
    QFile::remove(m_path);
}

} // namespace remicon
