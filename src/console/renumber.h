#pragma once

#include "console/dispatch.h"

namespace remicon {

/// Gives a plan another number, and takes its tickets, water trips and queued orders along.
/// Returns why it was refused; empty when it is done.
QString renumber_plan(Station& station, Dispatch& dispatch, const Row& plan, int number);

} // namespace remicon
