/*
 * Lists orders in a grid and copies the chosen one into the station's pending order and the plan
 * panel's pour location. Both buttons end in `put_away`, and the first takes the current row
 * before that.
 */
#include "plans/ui/order_panel.h"

#include "platform/forms/grid.h"

namespace remicon {

OrderPanel::OrderPanel(Station& station, PlanPanel& yej_input1)
    : m_station(station), m_plan_panel(yej_input1), m_grid(new Grid("Grid1")) {
    setObjectName("주문1");
    auto* take = new Button("Command2", "등   록");
    auto* cancel = new Button("Command1", "취   소");
    take->pushed.on(this, [this] { take_current(); });
    cancel->pushed.on(this, [this] { put_away(); });
    Item(framed({}, Down{grow(m_grid), Across{stretch(), take, cancel}})).fill(this, 0);
}

void OrderPanel::set_list(Cursor& orders) {
    std::vector<GridColumn> columns;
    for (const Field& field : orders.structure().fields())
        if (columns.size() < 6)
            columns.push_back(GridColumn{"Header1", field}.wide(80).stretching());
    m_grid->bind(orders, std::move(columns));
}

void OrderPanel::take_current() {
    using namespace jumun;
    // A grid without a bound list has no rows to ask, and a list may have no current row. Nothing
    // is taken then, but the panel still closes.
    if (const std::optional<Row> order = m_grid->rows() ? m_grid->rows()->current() : std::nullopt) {
        const Row& row = *order;
        m_station.pending_order = {row[scode], row[deli_ymd], row[deli_seq], row[tasul_cd], row[tasul_nm]};
        m_plan_panel.boxes.pour_location->set_string(row[tasul_nm]);
    }
    put_away();
}

void OrderPanel::put_away() {
    // Before the hide, or Qt would choose by itself where the focus goes.
    focus(m_plan_panel.save_button);
    hide();
}

} // namespace remicon
