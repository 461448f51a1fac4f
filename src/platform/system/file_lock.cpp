#include "platform/system/file_lock.h"

#include "platform/base/error.h"
#include "platform/system/files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QThread>
#include <QtEndian>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#endif

namespace remicon {
namespace {

constexpr int retries = 1000;

bool try_lock(QFile& file, quint32 offset, bool exclusive) {
#ifdef Q_OS_WIN
    OVERLAPPED place{};
    place.Offset = offset;
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    return LockFileEx(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())), flags, 0, 1, 0, &place);
#else
    struct flock range {};
    range.l_type = exclusive ? F_WRLCK : F_RDLCK;
    range.l_whence = SEEK_SET;
    range.l_start = offset;
    range.l_len = 1;
    return ::fcntl(file.handle(), F_OFD_SETLK, &range) == 0;
#endif
}

} // namespace

FileLock::FileLock(const QString& path, Kind kind, Patience patience)
    : m_locks(QFileInfo(real_path(path)).dir().filePath(".locks")) {
    // Where we may not write, a lock can only be shared. It still keeps out, and is kept out by, whoever holds the
    // file alone: a second console is refused also in a folder that it cannot write to. Where there is no ".locks"
    // and we cannot make one, nobody has held a lock, and we cannot change the file either.
    const bool may_write = m_locks.open(QIODevice::ReadWrite);
    if (!may_write && !m_locks.open(QIODevice::ReadOnly))
        return;

    // A file reached through a link is the file itself, so a holder of either path keeps out a holder of the other.
    const QByteArray name = QFileInfo(real_path(path)).fileName().toLower().toUtf8();
    const auto hash = qFromLittleEndian<quint32>(QCryptographicHash::hash(name, QCryptographicHash::Sha1).constData());
    const quint32 offset = (hash >> 2) * 2 + (kind == Writing ? 1 : 0);
    for (int attempt = 0; !try_lock(m_locks, offset, kind != Shared && may_write); ++attempt) {
        if (attempt == (patience == Retry ? retries : 0))
            throw Error(Error::FileInUse, "다른 곳에서 사용 중인 파일입니다: " + path, "파일 열기");
        QThread::msleep(kind == Writing ? 5 : 1);
    }
}

} // namespace remicon
