#pragma once

#include "platform/sql/server_table.h"

// The shipping database: plans, tickets, vehicles, materials and water-truck trips.
namespace remicon {

/// Delivery plans, one row per plan and day.
namespace yejung {
inline constexpr Text 법인코드{"법인코드", 3};
inline constexpr Text 공장코드{"공장코드", 3};
inline constexpr Number CODE{"CODE", 2}; ///< Plan number within the day.
inline constexpr Text SCODE{"SCODE", 6}; ///< Customer; "2..." is a government customer.
inline constexpr Text SAHO{"SAHO", 30};
inline constexpr Text HCODE{"HCODE", 4}; ///< Site.
inline constexpr Text HYUN{"HYUN", 30};
inline constexpr Text 매출코드{"매출코드", 6};
inline constexpr Text 매입코드{"매입코드", 6};
inline constexpr Amount 여신금액{"여신금액", 10, 0};
inline constexpr Amount 여신잔액{"여신잔액", 10, 0};
inline constexpr Text BCODE{"BCODE", 5}; ///< Mix.
inline constexpr Text BHAP{"BHAP", 20};  ///< Aggregate size, strength and slump: "25-024-12".
inline constexpr Number HON{"HON", 1};
inline constexpr Amount YE{"YE", 7, 2};   ///< Planned m³.
inline constexpr Amount CH{"CH", 7, 2};   ///< Shipped m³.
inline constexpr Amount JAN{"JAN", 7, 2}; ///< YE - CH.
inline constexpr Number NUGE{"NUGE", 3};  ///< Trips.
inline constexpr Text DANGA{"DANGA", 1};  ///< "Y": another plant supplies the plan.
inline constexpr Text MG{"MG", 1};
inline constexpr Text HONHWA{"HONHWA", 25};
inline constexpr Number SLMP{"SLMP", 2};
inline constexpr Text GNO{"GNO", 2};
inline constexpr Text GOL{"GOL", 25};
inline constexpr Text SNO{"SNO", 2};
inline constexpr Text SIMEN{"SIMEN", 25};
inline constexpr Number SC{"SC", 3};
inline constexpr Number SILC{"SILC", 3};
inline constexpr Amount B_CH{"B_CH", 7, 2};
inline constexpr Number B_NUGE{"B_NUGE", 3};
inline constexpr Text F_TIME{"F_TIME", 4}; ///< Time of the last truck.
inline constexpr Amount F_CH{"F_CH", 7, 2};
inline constexpr Number F_NUGE{"F_NUGE", 3};
inline constexpr Number PRT{"PRT", 1};         ///< Ticket layout: 0 own firm, 1 other firm.
inline constexpr Text STA_TIME{"STA_TIME", 3}; ///< State: "" active, "1" on hold, "2" finished.
inline constexpr Text SPC_TIME{"SPC_TIME", 3}; ///< Truck interval in minutes.
inline constexpr Text JAGUP{"JAGUP", 50};
inline constexpr Text REMK{"REMK", 50};
inline constexpr Date DATE{"DATE"};
inline constexpr Text F_CARNO{"F_CARNO", 4}; ///< The last truck.
inline constexpr Text S_GER{"S_GER", 30};
inline constexpr Text S_HYUN{"S_HYUN", 30};
inline constexpr Text S_TEL{"S_TEL", 20};
inline constexpr Text H_TEL{"H_TEL", 20};
inline constexpr Number FLY{"FLY", 3};
inline constexpr Number SLAG{"SLAG", 3};
inline constexpr Number CHK{"CHK", 1};
inline constexpr Text CHKMAN{"CHKMAN", 10};
inline constexpr Text ORDER_NO{"ORDER_NO", 10};
const ServerTable& table();
} // namespace yejung

/// Delivery tickets, one row per ticket and day.
namespace songjang {
using yejung::법인코드, yejung::공장코드, yejung::CODE, yejung::SCODE, yejung::SAHO, yejung::HCODE, yejung::HYUN,
    yejung::매입코드, yejung::매출코드, yejung::BCODE, yejung::BHAP, yejung::HON, yejung::DATE, yejung::DANGA,
    yejung::MG, yejung::HONHWA, yejung::GOL, yejung::SIMEN, yejung::PRT, yejung::S_GER, yejung::S_HYUN, yejung::S_TEL,
    yejung::H_TEL, yejung::FLY, yejung::SLAG, yejung::CHKMAN, yejung::ORDER_NO, yejung::REMK;
inline constexpr Text TIME{"TIME", 4};      ///< hhmm; the hours go on past 24.
inline constexpr Text CNO{"CNO", 4};        ///< Truck.
inline constexpr Text NAME{"NAME", 8};      ///< Driver.
inline constexpr Number CONO{"CONO", 4};    ///< Ticket number within the day.
inline constexpr Amount LUBE{"LUBE", 5, 2}; ///< m³.
inline constexpr Amount YE{"YE", 6, 2};
inline constexpr Amount NUGE2{"NUGE2", 7, 2}; ///< The plan's m³ up to this ticket.
inline constexpr Number CHEK{"CHEK", 1};      ///< Status: see schema/ticket_status.h.
inline constexpr Number NUGE1{"NUGE1", 4};    ///< The plan's trips up to this ticket.
inline constexpr Text MOLTAL{"MOLTAL", 1};
inline constexpr Amount MOLLUBE{"MOLLUBE", 4, 2};
inline constexpr Text BNO{"BNO", 1}; ///< Batching unit.
inline constexpr Text M_BCODE{"M_BCODE", 5};
inline constexpr Text M_BHAP{"M_BHAP", 20};
inline constexpr Text CHEK_CONT{"CHEK_CONT", 4};
inline constexpr Text F_CARNOL{"F_CARNOL", 4};
const ServerTable& table();
} // namespace songjang

/// The vehicle register.
namespace car {
using songjang::CNO, songjang::NAME;
inline constexpr Text CELLPHONE{"CELLPHONE", 15};
inline constexpr Text BELONG{"BELONG", 20};
inline constexpr Text REM{"REM", 2}; ///< "Y": lent by another plant.
const ServerTable& table();
} // namespace car

/// Aggregates.
namespace goljae {
using yejung::GNO, yejung::GOL;
const ServerTable& table();
} // namespace goljae

/// Cements.
namespace siment {
using yejung::SNO, yejung::FLY, yejung::SLAG, yejung::SC, yejung::SILC;
inline constexpr Text SIMENT{"SIMENT", 25};
const ServerTable& table();
} // namespace siment

/// Admixtures.
namespace honhwa {
using yejung::HONHWA, yejung::REMK;
inline constexpr Text hNO{"hNO", 2};
const ServerTable& table();
} // namespace honhwa

/// Water-truck trips: runs for a plan without concrete and without a ticket.
namespace wator {
using songjang::CONO, songjang::CNO, songjang::NAME, songjang::CODE, songjang::SCODE, songjang::SAHO, songjang::HCODE,
    songjang::HYUN, songjang::BCODE, songjang::BHAP, songjang::BNO, songjang::CHEK;
inline constexpr Date wDate{"wDate"};
inline constexpr Text wTime{"wTime", 4};
inline constexpr Number WA_NUGE1{"WA_NUGE1", 4}; ///< The check form's trip count,
inline constexpr Text CHECK{"WA_CHECK", 10};     ///< its kind (CHECK is a reserved word of SQL)
inline constexpr Date date{"date"};              ///< and its date.
/// A row without a truck is no trip: the check form appends a blank one for the truck to be typed into.
inline constexpr char without_truck[] = "COALESCE(LTRIM(CNO), '') = ''";
const ServerTable& table();
} // namespace wator

/// Orders that a customer's own system places.
namespace delivery {
inline constexpr Date deli_ymd{"deli_ymd"};
inline constexpr Number deli_seq{"deli_seq", 4};
inline constexpr Text scode{"scode", 6};
inline constexpr Text gubun{"gubun", 1}; ///< "2": cancelled.
inline constexpr Text tasul_cd{"tasul_cd", 10};
inline constexpr Text tasul_nm{"tasul_nm", 100};
const ServerTable& table();
} // namespace delivery

/// Copies of queue slots; only the order-entry panel writes them.
namespace server_queue {
using songjang::CODE, songjang::SAHO, songjang::HYUN, songjang::BNO, songjang::CNO, songjang::LUBE, yejung::SLMP;
inline constexpr Text bhap{"bhap", 30};
inline constexpr Amount s_lube{"s_lube", 5, 2};
inline constexpr Text t_bcode{"t_bcode", 5};
inline constexpr Text t_bhap{"t_bhap", 30};
/// `ch_ip1` or `ch_ip2`.
const ServerTable& table(int unit);
} // namespace server_queue

namespace procedures {
const Procedure& insert_songjang();
const Procedure& insert_yejung();
const Procedure& update_songjang();
const Procedure& update_yejung();
std::vector<const Procedure*> all();
} // namespace procedures

std::vector<const ServerTable*> shipping_tables();

} // namespace remicon
