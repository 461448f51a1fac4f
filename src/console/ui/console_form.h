/*
 * Declares the console window, which is a MainFormBase to the station and a PlanHost to the plan
 * work, so that other parts can ask for messages, totals or focus without knowing its controls.
 * The window makes one Dispatch, and the controls of both units work on it.
 */
#pragma once

#include "console/ui/entry_row.h"
#include "console/ui/plan_grid.h"
#include "console/ui/queue_list.h"
#include "console/ui/renumber_box.h"
#include "console/ui/switch_panel.h"
#include "console/ui/totals_bar.h"
#include "frame/ui/main_form_base.h"
#include "plans/ui/plan_work.h"
#include "vehicles/ui/vehicle_panel.h"

namespace remicon {

/// `zarvo`, the dispatcher's console. It only places its parts and ties them together.
class ConsoleForm : public MainFormBase, public PlanHost {
public:
    explicit ConsoleForm(Station& station);

    void init() override;
    void tot_yejung() override;
    void show_message(const QString& text) override;
    void focus_plans() override;
    void set_enabled(bool enabled) override;
    void rebuild_vehicles() override;
    void show_first_vehicle() override;
    void set_busy(bool busy) override;
    void run_deferred_work() override;
    void plan_work_switched(bool on) override;
    void plan_saved() override;
    void show_plan_message(const QString& text) override { show_message(text); }

    Dispatch& dispatch() { return *m_dispatch; }
    // `unit` must be 1 or 2 and is not checked: 2 reads m_units[1], while 0 or 3 would read
    // outside the array. The same holds for queue_list().
    EntryRow& entry_row(int unit) { return *m_units[unit - 1].entry_row; }
    QueueList& queue_list(int unit) { return *m_units[unit - 1].list; }

private:
    /// A unit's controls. Unit 2's exist and work, but nothing shows them.
    struct UnitControls {
        QueueList* list;
        EntryRow* entry_row;
        TextBox* status_line;
        QWidget* panel;
    };

    UnitControls make_unit_controls(Unit& unit);
    void lay_out();
    QWidget* date_navigator();
    void add_launchers();
    QWidget* resend_label(const QString& name, const QString& title, Icon icon);
    void connect_plan_grid();
    void key_chk(Qt::Key key);
    void 생산대기차량설정();
    void order_entered(int unit);
    void escape() override;
    // The window may close only when the dispatch reports its queues as saved.
    bool may_end() override { return m_dispatch->queues_are_saved(); }

    // Must stay declared before the others: members are initialised in this order, and m_switches,
    // m_renumber and m_units are built from *m_dispatch.
    Dispatch* m_dispatch;
    PlanGrid* m_plan_grid;
    TotalsBar* m_totals;
    VehiclePanel* m_vehicles;
    SwitchPanel* m_switches;
    RenumberBox* m_renumber;
    PlanWork* m_plan_work;
    TextBox* m_message_line;
    std::array<UnitControls, 2> m_units;

    // Places for further controls.
    QBoxLayout* m_date_and_plan_work = new QHBoxLayout; ///< Top left.
    QBoxLayout* m_launchers = new QHBoxLayout;          ///< Under the plan grid, right.
};

} // namespace remicon
