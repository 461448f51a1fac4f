#pragma once

#include <QString>

namespace remicon {

/// What plan work needs of the main form that places it, besides what every `MainForm` offers.
class PlanHost {
public:
    virtual ~PlanHost() = default;

    /// The switch has been turned: set `work` and whatever else follows it, and after "off" set the plan grid up anew.
    /// The re-read before "on", the message line, the focus and the panel are seen to.
    virtual void plan_work_switched(bool on) = 0;
    /// A plan has been stored and is now the current row of `chul_yejung`. `tot_yejung` runs next.
    virtual void plan_saved() = 0;
    /// The message line: `text27` on the console, `text5` in the office.
    virtual void show_plan_message(const QString& text) = 0;
};

} // namespace remicon
