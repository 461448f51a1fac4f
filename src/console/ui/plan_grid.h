#pragma once

#include "frame/station.h"
#include "platform/forms/grid.h"

namespace remicon {

/// `grid3`: the working day's plans, with the state buttons that a right-click on a plan's number shows.
class PlanGrid : public Grid {
public:
    enum Column {
        No,
        CustomerCode,
        Customer,
        SiteCode,
        Site,
        MixCode,
        Mix,
        Aggregate,
        Cement,
        Planned,
        Shipped,
        Remaining,
        Trips,
        LastTruck,
        State,
        Interval,
        Km,
        Remarks
    };

    explicit PlanGrid(Station& station);

    /// Call once the grid stands in its form.
    void add_state_buttons(QWidget* form);
    /// Re-reads the day's tickets and plans, sets the widths by `work`, and makes the first plan current.
    void init();
    /// Goes back to the plan that was last chosen here (`grid3_rec`); a typed plan number moves the current row too.
    void return_to_chosen();
    /// Takes the current row as the dispatcher's choice.
    void choose_current();
    /// What Del would do, if any cell passed it on: deletes the current plan unless it has shipped.
    void delete_unshipped();

    Event<const Row&> plan_chosen;
    /// F5, F6, F11 or F12, in a cell that passes it on.
    Event<Qt::Key> function_key;

private:
    void cell_key(KeyPress& press);
    void describe_or_pick(Column column, const Row& plan);
    void pick_for(const Row& plan, Column column, const QString& look_code, bool unshipped_only);
    void manage_codes(Column column);
    void validate(int column);
    void set_state(const QString& state);
    void delete_current();

    Station& m_station;
    View& m_plans;
    Key m_chosen;
    QWidget* m_state_buttons = nullptr;
};

} // namespace remicon
