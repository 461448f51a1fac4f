#pragma once

#include "frame/station.h"
#include "plans/ui/plan_host.h"
#include "platform/forms/controls.h"

namespace remicon {

class PlanPanel;

/// The plan-work switch `Check4` and the plan source `OPT`, as one widget for a main form's top line, with the plan
/// panel that they govern. It hides itself on a station that may not enter plans.
///
///     m_plan_work = new PlanWork(station, *this);
///     Down{Across{date, m_plan_work, stretch()}, grow(m_plan_grid)}.fill(this);
///     m_plan_work->float_panel(this, m_plan_grid);
class PlanWork : public QWidget {
public:
    PlanWork(Station& station, PlanHost& host);

    /// Places `yej_input1`, hidden, in the lower part of the plan grid's place. Call once the grid is in a layout.
    void float_panel(QWidget* form, QWidget* plan_grid);
    /// Places the order panel `주문1` there too. Nothing shows it.
    void float_order_panel(QWidget* form, QWidget* plan_grid);
    bool is_on() const { return check4->isChecked(); }

    CheckBox* const check4;
    OptionGroup* const OPT;

private:
    void switch_on();
    void switch_off();

    Station& m_station;
    PlanHost& m_host;
    PlanPanel* m_panel;
};

} // namespace remicon
