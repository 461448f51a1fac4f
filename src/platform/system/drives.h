#pragma once

#include "platform/system/folder.h"

#include <vector>

// Drive letters. Each is a folder that the section [drives] of station.ini names; C is "/" unless it says otherwise.
namespace remicon {

/// The folder of "G" or "G:"; empty when that letter has none.
QString drive_root(const Folder& folder, const QString& drive);

struct DriveInfo {
    enum Type { Unknown = 0, Fixed = 2, Network = 3, Optical = 4, Memory = 5 };

    Type type = Unknown;
    bool is_ready = false;
    QString volume_name = {}, file_system = {};
    qint64 total_size = 0, free_space = 0, available_space = 0; ///< In bytes.
    quint32 serial_number = 0;
};

/// Every letter that has a folder, in alphabetical order.
std::vector<DriveInfo> list_drives(const Folder& folder);

struct Share {
    QString computer, name, user, password;
};

/// Mounts a share on a letter's folder through the system's mount helper. False when that did not work.
bool connect_share(const Folder& folder, const Share& share, const QString& drive);

} // namespace remicon
