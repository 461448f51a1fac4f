#include "frame/day_log.h"

#include "platform/system/files.h"

namespace remicon {

bool editlog(const Station& station, const QByteArray& text) {
    const QByteArray line = station.clock.now().toString(u"HH:mm:ss").toLatin1() + "  " + text + "\r\n";
    return !failure_of([&] { append_to_file(station.folder.path(station.lcsefname), line); });
}

} // namespace remicon
