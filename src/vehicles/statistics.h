#pragma once

#include "platform/sql/database.h"
#include "platform/table/cursor.h"
#include "schema/shipping.h"

// Figures per vehicle, straight from the tickets.
namespace remicon {

/// One row per vehicle and driver, for a day and for its month up to that day.
namespace myResult2 {
using songjang::CNO, songjang::NAME;
inline constexpr Amount 출하량{"출하량", 10, 2};
inline constexpr Number 회전수{"회전수", 6};
inline constexpr Amount 회차량{"회차량", 10, 2}; ///< Of "탕수" tickets, whatever the name suggests.
inline constexpr Number 회차수{"회차수", 6};
inline constexpr Amount 총출하량{"총출하량", 10, 2};
inline constexpr Number 총회전수{"총회전수", 6};
inline constexpr Amount 삭제량{"삭제량", 10, 2};
inline constexpr Number 삭제수{"삭제수", 6};
inline constexpr Amount 월_출하량{"월_출하량", 10, 2};
inline constexpr Number 월_회전수{"월_회전수", 6};
inline constexpr Number 일Km이상{"일Km이상", 6};
inline constexpr Number 월Km이상{"월Km이상", 6};
inline constexpr Number 일물차{"일물차", 6};
inline constexpr Number 월물차{"월물차", 6};
Structure structure();
} // namespace myResult2

/// Rows of `myResult2` in vehicle order, for every vehicle and driver with a ticket or a water trip in the range.
Rows vehicle_statistics(Database& shipping, QDate day);

/// Rows of `myResult2`, one per vehicle with a trip among the tickets: `총회전수`, `총출하량` and its last driver.
Rows trips_per_vehicle(const Cursor& tickets);

} // namespace remicon
