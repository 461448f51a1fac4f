#pragma once

#include <QString>

namespace remicon {

/// What shared code may ask of whichever main form is running: `zarvo` on the console, `zepo` in the office.
class MainForm {
public:
    virtual ~MainForm() = default;

    /// Recomputes the day totals from the plan and ticket views.
    virtual void tot_yejung() = 0;
    /// The message line, `text27`.
    virtual void show_message(const QString& text) = 0;
    /// Where the manual-ticket form says that it has printed. The office station shows that in `text1`.
    virtual void show_print_message(const QString& text) { show_message(text); }
    /// Puts the focus into the plan grid, `grid3`.
    virtual void focus_plans() = 0;
    virtual void set_enabled(bool enabled) = 0;

    /// Rebuilds the trip table from the server, and shows it in the vehicle panel.
    virtual void rebuild_vehicles() {}
    /// After a trip step: the vehicle panel shows the trip table's first row, and the keyboard stays where it is.
    virtual void show_first_vehicle() {}
    /// While a screen is busy with tickets or plans (`binsong1`, `binsong2`), deferred unit work waits.
    virtual void set_busy(bool) {}
    /// `prt_chk` and `prt_chk2`. Only the console has units.
    virtual void run_deferred_work() {}
};

} // namespace remicon
