#pragma once

#include "platform/sql/database.h"

namespace remicon {

/// A March 2026 small enough to work out by hand; the tests report on its 4th and 5th.
void add_small_month(Database& shipping);

} // namespace remicon
