/*
 * Shows the day's tickets in a grid and carries the operator's key or button through to a stored
 * correction. Both ways in meet in start, which takes the current ticket; a return goes by way of
 * the reason box, and the rest go straight to the question and the shared correction steps. Only a
 * modified issue has an aftermath here: the trucks' trip counts are moved and the list is built
 * again.
 */
#include "tickets/ui/correction_screen.h"

#include "platform/forms/look.h"
#include "tickets/ui/reason_box.h"
#include "vehicles/trip_table.h"

#include "vehicles/ui/water_check_form.h"
#include <QHeaderView>
#include <QScopeGuard>

namespace remicon {

using namespace songjang;

CorrectionScreen::CorrectionScreen(Station& station, QWidget* opener)
    : DayListForm(station, opener, "sujung",
                  {{CONO, {CONO}},
                   {CODE, {CODE, CONO}},
                   {SCODE, {SCODE}},
                   {SAHO, {SAHO}},
                   {HCODE, {HCODE}},
                   {HYUN, {HYUN}},
                   {TIME, {TIME}},
                   {CNO, {CNO}},
                   {BCODE, {}},
                   {BHAP, {}},
                   {NAME, {}},
                   {BNO, {}}}),
      m_counted_truck(new TextBox("Text100", CNO)) {
    Button* return_load = button("Command2", "회차(F2)", Correction::Return);
    Button* reprint = button("Command3", "재발행(F3)", Correction::Reprint);
    Button* trip_only = button("Command8", "탕수수정(F6)", Correction::TripOnly);
    Button* leave = quit_button();
    lay_out(Across{
        return_load, reprint, button("Command4", "수정발행(F4)", Correction::Modify),
        button("Command5", "삭제(Del)", Correction::Delete), button("Command6", "복구(Ins)", Correction::Restore),
        button("Command7", "호기수정(F5)", Correction::SwapUnit), trip_only, m_counted_truck, stretch(), leave});
    return_load->setHidden(station.config.is_status_station());
    // The button is hidden, yet F6 in the grid still starts this correction, because the key goes
    // through correction_for and not through the button.
    trip_only->hide();
    m_counted_truck->hide();
    set_bold(m_grid, 11); // Small enough for the status to be in sight without scrolling.
    set_bold(m_grid->horizontalHeader(), 11);

    m_reason_box = new ReasonBox(this, m_grid);
    // The second half of a return: the box hands back the ticket it was opened with, and the
    // question is asked only now.
    m_reason_box->confirmed.on(
        this, [this](const Row& ticket, const QString& reason) { del_input(ticket, Correction::Return, reason); });
    // Whichever cell is chosen, the cursor goes back to the first column.
    m_grid->cell_moved.on(this, [this] { m_grid->set_current_column(0); });
    m_grid->key_pressed.on(this, [this](KeyPress& press) {
        if (const std::optional<Correction> correction = correction_for(press))
            start(*correction);
    });
    // Keys pressed on this button take the other route: the shared del_input works on the current
    // row of `chul_song` and asks for no reason. The qualifier is needed because the member of the
    // same name hides that function. A capital M opens the water check.
    reprint->key_pressed.on(this, [this](KeyPress& press) {
        if (const std::optional<Correction> correction = correction_for(press))
            remicon::del_input(m_station, this, *correction);
        else if (press.text == "M" && press.take(Qt::Key_M))
            open_water_check(m_station, this);
    });
    leave->pushed.on(this, [this] { quit([this] { m_tickets.requery(); }); });
    // The unit work that was held back while the list was open is caught up here.
    closed.on(this, [this] { m_station.zarvo->run_deferred_work(); });
    set_up_list();
}

Button* CorrectionScreen::button(const QString& name, const QString& caption, Correction correction) {
    auto* made = new Button(name, caption);
    made->pushed.on(this, [this, correction] { start(correction); });
    return made;
}

// Also runs after a modified issue, when the operator may have sorted by another header. Order,
// mark and cursor are therefore all set again: ticket number, column 0, which shows that number,
// and the last row.
void CorrectionScreen::set_up_list() {
    m_tickets.set_order({CONO});
    m_tickets.requery();
    std::vector<GridColumn> columns;
    for (const Field& field :
         Fields{CONO, CODE,  SCODE, SAHO, HCODE, HYUN,   BCODE,   BHAP,   LUBE,    NUGE2,     TIME, CNO,
                NAME, NUGE1, BNO,   GOL,  SIMEN, MOLTAL, M_BCODE, M_BHAP, MOLLUBE, CHEK_CONT, REMK})
        columns.push_back(field.id() == CHEK_CONT.id() ? with_print_state(m_station, column_of(field))
                                                       : column_of(field));
    m_grid->bind(m_tickets, columns);
    mark_column(0);
    m_tickets.go_last();
}

void CorrectionScreen::start(Correction correction) {
    const std::optional<Row> ticket = m_tickets.current();
    if (!ticket)
        return;
    if (correction == Correction::Return)
        m_reason_box->open(*ticket);
    else
        del_input(*ticket, correction);
}

void CorrectionScreen::del_input(const Row& ticket, Correction correction, const QString& reason) {
    if (!confirm(this, correction))
        return;
    const TicketChange change = carry_out(m_station, this, ticket, correction, {}, reason);
    if (correction == Correction::Modify) {
        // The counts are moved from the change itself, before the list is read again.
        move_trip(change);
        set_up_list();
    }
    focus(m_grid);
}

void CorrectionScreen::move_trip(const TicketChange& change) {
    // A modified issue that keeps its truck and its day leaves the counts as they are.
    if (!change.changed(CNO) && !change.changed(DATE))
        return;
    // The trip has left the day, or the table was held at the start: it is counted whole.
    if (change.changed(DATE) || !m_station.c_차량일운행.is_open())
        return m_station.zarvo->rebuild_vehicles();
    // The old truck loses the trip and the new one gains it: from 12 to 34, carupdw gets 12 with
    // -1 and then 34 with +1.
    for (const auto& [ticket, step] : {std::pair{change.before, -1}, std::pair{change.after, +1}}) {
        m_counted_truck->set_string(ticket[CNO]);
        carupdw(m_station, ticket[CNO], step);
    }
}

void run_correction_screen(Station& station, QWidget* opener) {
    station.modes.수정발행 = true;
    // The guard clears the mode even when the screen cannot be built or throws, in which case quit
    // never runs.
    const auto done = qScopeGuard([&] { station.modes.수정발행 = false; });
    CorrectionScreen(station, opener).run();
}

} // namespace remicon
