/*
 * Lists the drives found from the station's folder and tells the user their number, then one
 * message per drive with its lines joined by carriage returns.
 */
#include "tools/ui/drive_check.h"

#include "platform/system/drives.h"

namespace remicon {
namespace {

QStringList lines_about(const DriveInfo& drive) {
    const QString type = "DriveType_______:" + QString::number(drive.type);
    // A drive that is not ready gets only its type and this state; its name, sizes and serial
    // number are left out.
    if (!drive.is_ready)
        return {type, "DriveState______:Not Ready"};
    return {type,
            "Volume Name_____:" + drive.volume_name,
            "FileSystem______:" + drive.file_system,
            "Total Size______:" + in_places(drive.total_size, 14),
            "Free Space______:" + in_places(drive.free_space, 14),
            "Available Space_:" + in_places(drive.available_space, 14),
            "SerialNumber____:" + in_places(drive.serial_number, 14),
            ""};
}

} // namespace

void drv_chk(Station& station) {
    const std::vector<DriveInfo> drives = list_drives(station.folder);
    station.user.tell("Number of Drives : " + QString::number(drives.size()) + u'\r');
    for (const DriveInfo& drive : drives)
        station.user.tell(lines_about(drive).join(u'\r') + u'\r');
}

} // namespace remicon
