/*
 * Opens the ticket screens from the console. The first button, F6 and a right-click on the last
 * truck all end in list_current_plan(), which works on the current plan and does nothing without
 * one.
 */
#include "console/ui/ticket_launchers.h"

#include "tickets/ui/correction_screen.h"
#include "tickets/ui/manual_ticket_form.h"
#include "tickets/ui/plan_ticket_list.h"

#include <QScopeGuard>

namespace remicon {
namespace {

void list_current_plan(PlanGrid& plans, Station& station) {
    const std::optional<Row> plan = station.chul_yejung.current();
    if (!plan)
        return;
    // The number is kept apart from the row, to find the plan again after the list has run.
    const int iSelectedPlanCode = (*plan)[yejung::CODE];
    station.modes.수정발행 = true;
    // Clears the mode on every way out, exceptions included. It fires at the end of the function,
    // so locate() and focus() still run with the mode on.
    const auto done = qScopeGuard([&] { station.modes.수정발행 = false; });
    PlanTicketList(station, &plans, iSelectedPlanCode).run();
    station.chul_yejung.locate(equals(yejung::CODE, iSelectedPlanCode));
    focus(&plans);
}

} // namespace

void add_ticket_launchers(QBoxLayout& line, PlanGrid& plans, Station& station, const std::function<void()>& renumber) {
    const auto add = [&](const QString& name, const QString& caption, const std::function<void()>& action) {
        auto* button = new Button(name, caption);
        button->setEnabled(station.settings.may_edit_tickets());
        // The right to edit tickets can change when the settings are read again, so each button
        // follows it.
        station.settings_read.on(button,
                                 [&station, button] { button->setEnabled(station.settings.may_edit_tickets()); });
        button->pushed.on(button, action);
        line.addWidget(button);
        return button;
    };
    add("Command3", "예정별송장", [&] { list_current_plan(plans, station); });
    // add() returns the button so that this one can take a right-click as well.
    add("Command7", "전체송장", [&] { run_correction_screen(station, &plans); })->right_clicked.on(&plans, renumber);
    add("Command8", "임의발행", [&] { run_free_issue(station, &plans); });

    plans.function_key.on(&plans, [&](Qt::Key key) {
        if (key == Qt::Key_F6)
            list_current_plan(plans, station);
    });
    plans.right_clicked.on(&plans, [&](int column) {
        const std::optional<Row> plan = station.chul_yejung.current();
        if (column == PlanGrid::LastTruck && plan && (*plan)[yejung::CH] > 0)
            list_current_plan(plans, station);
    });
}

} // namespace remicon
