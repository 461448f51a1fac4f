#pragma once

#include "platform/sql/server_table.h"

// The truck database, which another program shares: attendance, the waiting line and trip counts.
namespace remicon {

/// Day rows, one per truck and working day.
namespace car_work {
inline constexpr Text plandate{"plandate", 10}; ///< yyyy-mm-dd, as text.
inline constexpr Text carno{"carno", 4};
inline constexpr Text drivername{"drivername", 10};
inline constexpr Text carstatus{"carstatus", 2};
inline constexpr Number standbyorder{"standbyorder", 3};
inline constexpr Text tagtime{"tagtime", 8};
inline constexpr Number invoiceno{"invoiceno", 4};
inline constexpr Text invoicetime{"invoicetime", 8};
inline constexpr Number planno{"planno", 2};
inline constexpr Number dayreal{"dayreal", 4};
inline constexpr Number dayadjust{"dayadjust", 4};
inline constexpr Number daytotal{"daytotal", 4};
inline constexpr Number monthtotal{"monthtotal", 6};
inline constexpr Number yeartotal{"yeartotal", 6};
inline constexpr Number groupid{"groupid", 4};
inline constexpr Number priororder{"priororder", 4};
const ServerTable& table();
} // namespace car_work

/// The truck database's own register.
namespace truck_car {
using car_work::carno, car_work::drivername, car_work::priororder;
inline constexpr Number carindex{"carindex", 4};
inline constexpr Text carnumber{"carnumber", 20};
inline constexpr Text idcardno{"idcardno", 10};
const ServerTable& table();
} // namespace truck_car

/// Settings.
namespace conf_config {
inline constexpr Text SectionKey{"SectionKey", 30};
inline constexpr Text ItemKey{"ItemKey", 30};
inline constexpr Text ItemValue{"ItemValue", 50};
inline constexpr DateTime EditDate{"EditDate"};
const ServerTable& table();
} // namespace conf_config

/// One change stamp per table.
namespace data_updated {
inline constexpr Text TableName{"TableName", 30};
inline constexpr Text UpdateTime{"UpdateTime", 8};
const ServerTable& table();
} // namespace data_updated

/// Cards held to the reader.
namespace car_tag_log {
using car_work::drivername, truck_car::idcardno;
inline constexpr Text carno{"carno", 5}; ///< "Error" for a card of no truck.
const ServerTable& table();
} // namespace car_tag_log

std::vector<const ServerTable*> truck_tables();

} // namespace remicon
