#pragma once

#include "frame/station.h"

// The main computer's data drive, which the office station looks for before it connects.
namespace remicon {

/// Maps the share if its files are missing. False when they still are, and the operator will not go on without.
bool check_shared_drive(Station& station);
/// Maps the shares of tdbf\DRIVE. The last one becomes `sha_d`, whether or not it could be connected. A row whose
/// computer name holds a slash is refused, with a word to the operator.
void drive_연결(Station& station);

} // namespace remicon
