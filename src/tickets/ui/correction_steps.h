#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/grid_column.h"
#include "tickets/corrections.h"

// A correction as the operator goes through it, the same on every screen.
namespace remicon {

/// Del, Ins and F2 to F6. Takes the key when it is one of them.
std::optional<Correction> correction_for(KeyPress& press);
/// The correction's Yes/No question.
bool confirm(QWidget* screen, Correction correction);
/// Tells the operator of a refusal. True when there was none.
bool went_through(QWidget* screen, Refusal refusal);
/// The same, saying what another station has changed when that is why.
bool went_through(QWidget* screen, const TicketChange& change);
/// Stores the correction; a reprint is stored once it has been printed, and a modified issue opens the manual-ticket
/// form.
/// The ticket is a copy because the lists are re-read meanwhile.
TicketChange carry_out(Station& station, QWidget* screen, Row ticket, Correction correction, CorrectionStyle style = {},
                       const QString& reason = {});

/// The key-driven corrections, on the current row of `chul_song`. They adjust the plan by the one ticket.
void del_input(Station& station, QWidget* screen, Correction correction);

/// A list's status column that says "미인쇄" for a ticket that has not reached the printer, and the status
/// word for every other ticket.
GridColumn with_print_state(const Station& station, GridColumn status);

/// The quit button of the correction screens.
Button* quit_button();
/// For Esc after a click on the form's background has taken the focus out of its controls.
void on_escape_outside_controls(Form& form, std::function<void()> handler);

} // namespace remicon
