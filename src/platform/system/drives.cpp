/*
 * Maps drive letters to folders through station.ini, and describes or mounts what lies behind
 * them. `drive_root` decides which folder a letter has; listing asks it for each letter, and
 * connecting a share uses its answer as the mount point.
 */
#include "platform/system/drives.h"

#include "platform/system/ini_file.h"
#include "platform/system/programs.h"

#include <QStorageInfo>

#ifndef Q_OS_WIN
#include <sys/statvfs.h>
#endif

namespace remicon {
namespace {

QString drive_setting(const Folder& folder, const QString& key, const QString& fallback) {
    return IniFile(folder.path("station.ini")).value("drives", key, fallback);
}

DriveInfo::Type type_of(const QString& file_system) {
    const auto is_one_of = [&](const QStringList& names) { return names.contains(file_system); };
    // Names are compared exactly, and a file system that is not listed here, such as ext4, counts
    // as Fixed.
    return is_one_of({"cifs", "smb3", "nfs", "nfs4"}) ? DriveInfo::Network
           : is_one_of({"iso9660", "udf"})            ? DriveInfo::Optical
           : is_one_of({"tmpfs", "ramfs"})            ? DriveInfo::Memory
                                                      : DriveInfo::Fixed;
}

// The low 32 bits of the file system's id; 0 when it cannot be read, and on Windows.
quint32 serial_number_of([[maybe_unused]] const QString& root) {
#ifndef Q_OS_WIN
    if (struct statvfs volume; ::statvfs(QFile::encodeName(root).constData(), &volume) == 0)
        return static_cast<quint32>(volume.f_fsid);
#endif
    return 0;
}

DriveInfo describe(const QString& root) {
    const QStorageInfo volume(root);
    // A folder that is missing or not ready yields the defaults, Unknown and not ready, so its
    // letter still has an entry in `list_drives`.
    if (!QFileInfo(root).isDir() || !volume.isReady())
        return {};
    return {.type = type_of(volume.fileSystemType()),
            .is_ready = true,
            .volume_name = volume.name().isEmpty() ? root : volume.name(),
            .file_system = volume.fileSystemType(),
            .total_size = volume.bytesTotal(),
            .free_space = volume.bytesFree(),
            .available_space = volume.bytesAvailable(),
            .serial_number = serial_number_of(root)};
}

} // namespace

QString drive_root(const Folder& folder, const QString& drive) {
    const QString letter = drive.left(1).toUpper();
    // Only C has a fallback. For another letter without a setting the root stays empty, which is
    // how both callers tell that it has no folder.
    const QString root = drive_setting(folder, letter, letter == "C" ? QDir::rootPath() : QString());
    return root.isEmpty() ? root : folder.path(root);
}

std::vector<DriveInfo> list_drives(const Folder& folder) {
    std::vector<DriveInfo> drives;
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        if (const QString root = drive_root(folder, QChar(letter)); !root.isEmpty())
            drives.push_back(describe(root));
    return drives;
}

bool connect_share(const Folder& folder, const Share& share, const QString& drive) {
    const QString root = drive_root(folder, drive);
    // The mount point must exist before the helper runs, so it is made here; it stays when the
    // mount then fails.
    if (root.isEmpty() || !QDir().mkpath(root))
        return false;
    // The login goes through the environment: anybody can read a command line, and a comma there would add an option.
    return run_to_end(drive_setting(folder, "mount_helper", "/sbin/mount.cifs"),
                      {"//" + share.computer + u'/' + share.name, root},
                      {{"USER", share.user}, {"PASSWD", share.password}}, std::chrono::seconds(20));
}

} // namespace remicon
