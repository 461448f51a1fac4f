#pragma once

#include "plans/ui/plan_panel.h"

namespace remicon {

/// The fields that the order panel reads of its list.
namespace jumun {
inline constexpr Text scode{"scode", 6};
inline constexpr Date deli_ymd{"deli_ymd"};
inline constexpr Number deli_seq{"deli_seq", 4};
inline constexpr Text tasul_cd{"tasul_cd", 10}; ///< Pour location.
inline constexpr Text tasul_nm{"tasul_nm", 300};
} // namespace jumun

class Grid;

/// `주문1`: takes an order of a list as the station's pending order. Nothing gives it a list, and nothing shows it.
class OrderPanel : public QWidget {
public:
    OrderPanel(Station& station, PlanPanel& yej_input1);

    /// Lists the first six fields of a table that has those of `jumun`.
    void set_list(Cursor& orders);

private:
    void take_current();
    void put_away();

    Station& m_station;
    PlanPanel& m_plan_panel;
    Grid* m_grid;
};

} // namespace remicon
