#pragma once

#include "frame/station.h"

namespace remicon {

/// Appends "hh:mm:ss  text" to the console's day log. False when the log cannot be written; it never throws,
/// because no load may wait for a log. The line then waits, in order, for the next one that can be written.
bool editlog(Station& station, const QByteArray& text);

} // namespace remicon
