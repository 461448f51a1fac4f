/*
 * Joins each line to those still waiting and appends them all at once, clearing the backlog only
 * after the write succeeds.
 */
#include "frame/day_log.h"

#include "platform/system/files.h"

namespace remicon {

bool editlog(Station& station, const QByteArray& text) {
    station.unlogged += station.clock.now().toString(u"HH:mm:ss").toLatin1() + "  " + text + "\r\n";
    if (failure_of([&] { append_to_file(station.folder.path(station.lcsefname), station.unlogged); }))
        return false;
    station.unlogged.clear();
    return true;
}

} // namespace remicon
