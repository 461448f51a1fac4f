/*
 * Copies a folder aside, mounts a tmpfs of limited size over it and copies the files back, so that
 * a test can run a disk full. The mount hides the original files rather than changing them, and
 * the destructor uncovers them again. `fill` and `free` work through one ballast file inside the
 * folder, so they are meant for a disk that is mounted.
 */
#include "support/small_disk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace remicon {
namespace {

constexpr char ballast[] = ".ballast";

qint64 size_of(const QString& folder) {
    qint64 total = 0;
    for (QDirIterator each(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); each.hasNext();)
        total += each.nextFileInfo().size() + 4096; // tmpfs gives every file whole pages
    return total;
}

// The target must not hold the files yet, as QFile::copy does not overwrite: here it is a new
// temporary folder or a new tmpfs.
bool copy_tree(const QString& from, const QString& to) {
    for (QDirIterator each(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         each.hasNext();) {
        const QFileInfo source = each.nextFileInfo();
        const QString target = to + u'/' + QDir(from).relativeFilePath(source.filePath());
        if (source.isDir() ? !QDir().mkpath(target) : !QFile::copy(source.filePath(), target))
            return false;
    }
    return true;
}

} // namespace

SmallDisk::SmallDisk(const QString& folder, int spare_kilobytes) : m_folder(QDir(folder).absolutePath()) {
    QTemporaryDir aside;
    if (!aside.isValid() || !copy_tree(m_folder, aside.path())) {
        m_why_not = "cannot copy " + m_folder;
        return;
    }
    const qint64 size = size_of(m_folder) + spare_kilobytes * 1024LL;
    const QByteArray options = "size=" + QByteArray::number(size);
    if (::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", 0, options.constData()) != 0) {
        m_why_not =
            QString("cannot mount a tmpfs on %1: %2").arg(m_folder, QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // Set before the files are copied back, so that the destructor unmounts even when that copy
    // fails; `why_not` is then filled although `is_mounted` is true.
    m_mounted = true;
    if (!copy_tree(aside.path(), m_folder))
        m_why_not = "cannot copy the folder onto the tmpfs";
}

SmallDisk::~SmallDisk() {
    // MNT_DETACH takes the mount away even while a file on it is still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

void SmallDisk::fill() {
    const int file = ::open(QFile::encodeName(m_folder + u'/' + ballast).constData(),
                            O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const QByteArray block(4096, 'x');
    // Whole blocks go first, for speed; the halving sizes below, 2048 down to 1, then use up a
    // remainder smaller than a block.
    while (file >= 0 && ::write(file, block.constData(), block.size()) > 0) {
    }
    for (int size = 2048; file >= 0 && size > 0; size /= 2) // whatever is left of the last page
        while (::write(file, block.constData(), size) > 0) {
        }
    if (file >= 0)
        ::close(file);
}

void SmallDisk::free() {
    QFile::remove(m_folder + u'/' + ballast);
}

} // namespace remicon
