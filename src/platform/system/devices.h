#pragma once

#include "platform/system/folder.h"

namespace remicon {

/// The path of a device ("COM1", "LPT1") as station.ini in that folder names it, else the system's usual one.
QString device_path(const Folder& folder, const QString& name);

/// Copies bytes to a printer port, or appends them to a file. Gives up on a printer that takes nothing for 3 s.
void write_to_port(const QString& path, const QByteArray& bytes);

} // namespace remicon
