#include "platform/system/files.h"

#include "platform/base/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QStorageInfo>

#include <filesystem>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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

bool sync(QFile& file) {
#ifdef Q_OS_WIN
    return ::_commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

/// Asked while what did not fit still takes its room: a full disk has less left than was to be written.
bool is_full(const QFileDevice& file, const QString& path, qint64 unwritten) {
    if (file.error() == QFileDevice::ResourceError) // Qt's word for "no space left"
        return true;
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    return disk.isValid() && disk.bytesAvailable() < std::max<qint64>(unwritten, 1);
}

Error unwritable(const QString& path, const QString& why, bool full, std::source_location where) {
    if (full)
        return {Error::FileUnwritable,
                "디스크가 가득 찼습니다. 파일을 저장하지 못했습니다: " + QDir::toNativeSeparators(path) +
                    "  파일은 전의 내용 그대로 남아 있습니다. 필요 없는 파일을 지워 디스크에 자리를 만드세요.",
                "파일 쓰기", where};
    return {Error::FileUnwritable, "파일에 쓸 수 없습니다: " + path + " (" + why + ")", "파일 쓰기", where};
}

/// Beside the file, so that the rename stays on one disk. Qt's own save file cannot be trusted with this: it renames a
/// file whose last bytes never reached a full disk. A killed writer leaves its file behind, and a forked one shares
/// our random numbers, hence the process and a few tries.
bool open_beside(const QString& path, QFile& file) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        file.setFileName(path + QString(".%1%2~")
                                    .arg(QCoreApplication::applicationPid(), 0, 16)
                                    .arg(QRandomGenerator::global()->generate() & 0xFFFFFF, 6, 16, QChar(u'0')));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        if (!file.exists())
            return false;
    }
    return false;
}

QString room_of(const QString& path) {
    return path + ".room";
}

/// Puts two files in each other's place at once. False where the file system cannot.
bool exchange(const QString& one, const QString& other) {
#ifdef Q_OS_LINUX
    return ::renameat2(AT_FDCWD, QFile::encodeName(one).constData(), AT_FDCWD, QFile::encodeName(other).constData(),
                       RENAME_EXCHANGE) == 0;
#else
    return false;
#endif
}

/// Writes the new version over the room, which takes nothing more from the disk, and puts it in the file's place.
bool replace_by_room(const QString& path, const QByteArray& bytes) {
    const QString room_path = room_of(path);
    QFile room(room_path);
    if (!room.exists() || room.size() < bytes.size() || !room.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 count = room.write(bytes.constData() + done, bytes.size() - done);
        if (count <= 0)
            return false;
        done += count;
    }
    if (!room.resize(bytes.size()) || !sync(room))
        return false;
    room.close();
    if (!exchange(room_path, path)) { // Then the room is used up.
        std::error_code failure;
        std::filesystem::rename(QFile::encodeName(room_path).constData(), QFile::encodeName(path).constData(), failure);
        if (failure)
            return false;
    }
    sync_folder_of(path);
    return true;
}

} // namespace

QString real_path(const QString& path) {
    QFileInfo file(path);
    // A link to a file that is not there yet leads to where it will be.
    for (int hops = 0; file.isSymLink() && !file.exists() && hops < 40; ++hops)
        file.setFile(file.symLinkTarget());
    if (const QString real = file.canonicalFilePath(); !real.isEmpty())
        return real;
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? file.absoluteFilePath() : QDir(folder).filePath(file.fileName());
}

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

std::optional<QByteArray> read_start_of_file(const QString& path, qint64 most, bool& cut) {
    cut = false;
    const auto unreadable = [&](const QString& why) {
        return Error(Error::FileUnreadable, "파일을 읽을 수 없습니다: " + path + " (" + why + ")", "파일 읽기");
    };
#ifdef Q_OS_WIN
    if (!QFileInfo(path).isFile() || QFileInfo(path).isSymLink())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw unreadable(file.errorString());
    QByteArray bytes = file.read(most + 1);
#else
    // Without O_NONBLOCK the open itself would wait for a pipe's writer. A link is not followed: it could lead to a
    // file that only the station's user may read.
    const int handle =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
    if (handle < 0) {
        if (errno == ENOENT || errno == ENXIO || errno == ENOTDIR || errno == ELOOP)
            return std::nullopt;
        throw unreadable(QString::fromLocal8Bit(std::strerror(errno)));
    }
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        return std::nullopt;
    }
    QByteArray bytes(most + 1, Qt::Uninitialized);
    qint64 size = 0;
    while (size < bytes.size()) {
        const ssize_t count = ::read(handle, bytes.data() + size, static_cast<size_t>(bytes.size() - size));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            const QString why = QString::fromLocal8Bit(std::strerror(errno));
            ::close(handle);
            throw unreadable(why);
        }
        if (count == 0)
            break;
        size += count;
    }
    ::close(handle);
    bytes.truncate(size);
#endif
    cut = bytes.size() > most;
    bytes.truncate(std::min<qint64>(bytes.size(), most));
    return bytes;
}

Readers readers_of(const QString& path) {
    const QFile::Permissions others = QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther;
    return QFile::exists(path) && !(QFile::permissions(path) & others) ? Readers::Owner : Readers::AsBefore;
}

void keep_to_owner(const QString& path) {
    if (QFile::exists(path) && !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner))
        throw Error(Error::FileUnwritable, "파일의 권한을 바꿀 수 없습니다: " + path, "파일 권한");
}

FileReplacement::FileReplacement(QString path, Readers readers, std::source_location where)
    : m_path(std::move(path)), m_where(where) {
    if (!open_beside(m_path, m_file)) {
        const QString why = m_file.errorString();
        m_file.setFileName({});
        throw unwritable(m_path, why, false, m_where);
    }
    // Before the first byte: a secret is never readable by others, not even while it is written or when the writer
    // is killed halfway.
    if (readers == Readers::Owner)
        m_file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    else if (QFile::exists(m_path))
        m_file.setPermissions(QFile::permissions(m_path));
}

FileReplacement::~FileReplacement() {
    if (!m_file.fileName().isEmpty()) {
        m_file.close();
        QFile::remove(m_file.fileName());
    }
}

void FileReplacement::write(const char* bytes, qint64 size) {
    // Unbuffered, each write reaches the system at once, and says how much of it did.
    for (qint64 done = 0; done < size;) {
        const qint64 count = m_file.write(bytes + done, size - done);
        if (count <= 0)
            fail(size - done);
        done += count;
        m_written += count;
    }
}

void FileReplacement::commit() {
    if (!sync(m_file) || m_file.size() != m_written)
        fail(m_written - m_file.size());
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        fail(0);
    std::error_code failure;
    std::filesystem::rename(QFile::encodeName(m_file.fileName()).constData(), QFile::encodeName(m_path).constData(),
                            failure);
    if (failure)
        throw unwritable(m_path, QString::fromLocal8Bit(failure.message()), false, m_where);
    m_file.setFileName({});
    sync_folder_of(m_path);
}

void FileReplacement::fail(qint64 unwritten) {
    const QString why = m_file.errorString();
    const bool full = is_full(m_file, m_path, unwritten);
    m_file.close();
    QFile::remove(m_file.fileName());
    m_file.setFileName({});
    throw unwritable(m_path, why, full, m_where);
}

void write_file(const QString& path, const QByteArray& bytes, std::source_location where) {
    write_file(path, bytes, Readers::AsBefore, where);
}

void write_file(const QString& path, const QByteArray& bytes, Readers readers, std::source_location where) {
    FileReplacement file(path, readers, where);
    file.write(bytes);
    file.commit();
}

void keep_room_for(const QString& path) {
    const QFileInfo room(room_of(path));
    if (!room.exists() || room.size() < QFileInfo(path).size())
        write_file(room.filePath(), read_file(path));
}

void write_room_kept(const QString& path, const QByteArray& bytes, std::source_location where) {
    if (const std::optional<Error> failure = failure_of([&] { write_file(path, bytes, where); })) {
        if (!replace_by_room(path, bytes))
            throw *failure;
        return;
    }
    failure_of([&] { keep_room_for(path); }); // What is not there now is tried again with the next write.
}

void append_to_file(const QString& path, const QByteArray& bytes, std::source_location where) {
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered))
        throw unwritable(path, file.errorString(), false, where);
    const qint64 old_size = file.size();
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + done, bytes.size() - done);
        if (count <= 0) {
            const QString why = file.errorString();
            const bool full = is_full(file, path, bytes.size() - done);
            file.resize(old_size);
            throw unwritable(path, why, full, where);
        }
        done += count;
    }
}

MarkerFile::MarkerFile(QString path, const QByteArray& content) : m_path(std::move(path)) {
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(content) != content.size())
        throw unwritable(m_path, file.errorString(), is_full(file, m_path, content.size()),
                         std::source_location::current());
}

MarkerFile::~MarkerFile() {
    QFile::remove(m_path);
}

} // namespace remicon
