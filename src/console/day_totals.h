#pragma once

#include "platform/table/cursor.h"

namespace remicon {

/// The console's totals. A ticket counts for a unit only when its `BNO` is exactly that unit's digit.
struct DayTotals {
    static DayTotals of(const Cursor& plans, const Cursor& tickets);

    Decimal remaining() const { return planned - unit1 - unit2; }

    Decimal planned, unit1, unit2;
    int trips = 0;
};

} // namespace remicon
