#pragma once

#include "console/ui/console_form.h"
#include "support/desk.h"
#include "support/panel.h"

namespace remicon {

/// A console with unit 1's panel on a pty, over a day small enough to work out by hand, at 09:30:
///   plan 1  private     30.00 m³, interval 10      trucks  1234 김기사, 5678 박기사 (another plant's), 9012 최기사
///   plan 2  government  10.00 m³                   mixes   1001, 2001, and the mortars 9003 (1:3) and 9005 (1:5)
///   plan 3  private      4.25 m³, on hold
class ConsoleDesk {
public:
    explicit ConsoleDesk(Backend backend = Backend::SQLite);

    /// Starts the console, or starts it anew.
    void start();
    ConsoleForm* form() const { return console->form(); }
    Station& station() { return console->station(); }
    Grid* plans() const { return find<Grid>(form(), "grid3"); }
    QString box(const QString& name) const { return shown(form(), name); }

    /// From the plan grid: F5, the truck, Enter, Enter, and Yes to the question.
    void enter_order(const QString& truck);
    /// What a "송장 없음" notice says to do once its plan is chosen, key by key: F5, Up twice, the print quantity,
    /// Enter, 0, Enter, the truck, Enter, the time, Enter, and Yes to the question.
    void enter_ticket_only(const QString& print, const QString& truck, const QString& time);
    /// From unit 2's row, which the console keeps hidden: the plan, the truck, Enter and Yes.
    void enter_second(const QString& plan, const QString& truck);
    /// The trucks of a queue list's occupied slots; "m" for mortar.
    QStringList queued(int unit = 1) const;
    /// From the server, by number.
    QStringList tickets(const Fields& fields = {songjang::CONO, songjang::CODE, songjang::CNO, songjang::LUBE});
    /// "NUGE|CH|JAN" of a plan, from the server.
    QString plan_totals(int code);
    /// After a round of 6.00 m³ loads of truck 1234 on plan 1 (`planned` m³) whose issue may have failed: the stored
    /// loads are in the plan and printed, each lost one is named in the day log. Then slot 1 leaves the unit's queue.
    void expect_stored_or_named(int unit, int stored, int lost, int planned);

    Dialogs dialogs;
    Plant plant;
    std::optional<TestPanel> panel;
    std::optional<Running<ConsoleForm>> console;
};

} // namespace remicon
