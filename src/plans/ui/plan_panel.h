#pragma once

#include "plans/ui/plan_host.h"
#include "plans/ui/plan_look_ups.h"

namespace remicon {

/// `yej_input1`: where the day's plans are entered and edited.
class PlanPanel : public QWidget {
public:
    PlanPanel(Station& station, PlanHost& host, OptionGroup& OPT);

    /// Shows the panel on an empty plan with the day's next number.
    void start();

    /// The operator has declined to go on after a save.
    Event<> finished;

    const PlanBoxes boxes;
    Button* const save_button;

private:
    void begin_new_plan();
    void load_typed_number();
    void apply_hon();
    void cap_volume();
    bool accepts_entry();
    void save();
    void cancel();

    Station& m_station;
    PlanHost& m_host;
    OptionGroup& OPT;
    PlanLookUps* m_look_ups;
    std::optional<Row> m_loaded; ///< The plan that is being edited, as it was loaded.
};

} // namespace remicon
