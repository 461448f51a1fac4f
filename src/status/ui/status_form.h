#pragma once

#include "frame/ui/date_navigator.h"
#include "frame/ui/main_form_base.h"
#include "plans/ui/plan_work.h"
#include "status/ui/figures_bar.h"
#include "status/ui/footer.h"
#include "status/ui/office_plan_grid.h"
#include "status/ui/plan_tickets_grid.h"
#include "vehicles/ui/vehicle_panel.h"

namespace remicon {

/// `zepo`, the office station's main form. It only places its parts and ties them together.
class StatusForm : public MainFormBase, public PlanHost {
public:
    explicit StatusForm(Station& station);

    void init() override;
    void tot_yejung() override;
    void show_message(const QString& text) override;
    void show_print_message(const QString& text) override;
    void focus_plans() override;
    void rebuild_vehicles() override;
    void show_first_vehicle() override;

    void plan_work_switched(bool on) override;
    void plan_saved() override {}
    void show_plan_message(const QString& text) override;

private:
    QWidget* top_line();
    QWidget* plan_line();
    QWidget* shipper_box();
    void add_start_cover(QWidget* over);
    void show_figures();
    /// Counts the vehicles' trips and the totals anew.
    void recount();
    void refresh();
    void refresh_by_timer();
    void escape() override;

    RefreshTimer* m_refresh;
    DateNavigator* m_date;
    PlanWork* m_plan_work;
    OfficePlanGrid* m_plans;
    PlanTicketsGrid* m_tickets;
    FiguresBar* m_figures = new FiguresBar;
    VehiclePanel* m_vehicles;
    TextBox* m_message_line = (new TextBox("text5", 250))->display()->stretching();
    TextBox* m_status_line = (new TextBox("text27", 200))->display()->wide(230);
    Footer* m_footer;
    /// The day's highest ticket number at the last `recount`. The ticket view cannot tell: every move re-reads it.
    int m_counted_up_to = 0;
};

} // namespace remicon
