/*
 * Shows a day's tickets in a grid where they can be edited in place. The grid's own cell edits and
 * an Enter on the time or the truck both end in store, which hands edit_ticket the row as it was
 * read, the row as wanted and the fields that differ. The buttons go another way, through
 * del_input with a fixed correction. Closing the form re-totals the plan of the last ticket
 * listed.
 */
#include "tickets/ui/editable_screen.h"

#include "schema/ticket_status.h"
#include "tickets/plan_corrections.h"
#include "tickets/ui/ticket_look_ups.h"
#include "vehicles/ui/vehicle_form.h"

namespace remicon {

using namespace songjang;

EditableScreen::EditableScreen(Station& station, QWidget* opener)
    : DayListForm(station, opener, "sujung1",
                  {{CONO, {CONO}},
                   {CODE, {CODE}},
                   {SCODE, {SCODE}},
                   {SAHO, {SCODE}},
                   {HCODE, {HCODE}},
                   {HYUN, {HCODE}},
                   {BCODE, {BCODE}},
                   {BHAP, {BHAP}},
                   {TIME, {TIME}},
                   {CNO, {CNO}},
                   {NAME, {NAME}},
                   {BNO, {BNO, CONO}}}) {
    // The correction is captured by value, since the handler runs long after this call's
    // parameters are gone.
    const auto button = [this](const QString& name, const QString& caption, Correction correction) {
        auto* made = new Button(name, caption);
        made->pushed.on(this, [this, correction] { del_input(m_station, this, correction); });
        return made;
    };
    QWidget* never_shown =
        Across{button("Command6", "복구(Ins)", Correction::Restore),
               button("Command7", "호기수정(F5)", Correction::SwapUnit),
               button("Command8", "탕수수정(F6)", Correction::TripOnly), new Button("Command4", "수정발행(F4)")}
            .panel();
    Button* leave = quit_button();
    lay_out(Across{button("Command2", "회차발행", Correction::Return),
                   button("Command3", "재 발 행", Correction::Reprint),
                   button("Command5", "삭  제", Correction::Delete), never_shown, stretch(), leave});
    never_shown->hide();

    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->bind(m_tickets, columns());
    m_tickets.go_first();
    m_grid->cell_edited.on(this, [this](CellEdit& edit) { cell_edited(edit); });
    m_grid->key_pressed.on(this, [this](KeyPress& press) {
        if (press.key == Qt::Key_Return) // Not taken: it goes on to the next cell.
            enter_pressed();
    });
    leave->pushed.on(this, [this] {
        quit([this] {
            retotal_last_plan();
            m_station.zarvo->rebuild_vehicles();
        });
    });
    // Escape re-totals like the leave button, but does not rebuild the vehicles.
    on_escape_outside_controls(*this, [this] { quit([this] { retotal_last_plan(); }); });
}

// The order of the list counts: the tooltip and the mask below are set by position, 0 for CONO and
// 7 for BHAP. A field put in ahead of them would shift both to a neighbour.
std::vector<GridColumn> EditableScreen::columns() {
    std::vector<GridColumn> columns;
    for (const Field& field : Fields{CONO, CODE, SCODE, SAHO, HCODE, HYUN, BCODE, BHAP, LUBE, NUGE2, NUGE1, TIME, CNO,
                                     NAME, BNO, CHEK_CONT}) {
        GridColumn column = column_of(field).editable();
        // Multiplying first keeps the extra quarter: a width of 8 becomes 10, while 5 / 4 on its
        // own would be 1 and change nothing.
        columns.push_back(column.width > 1 ? column.wide(column.width * 5 / 4) : column);
    }
    // Bound and editable like the rest, but with no width. They come last, so the positions used
    // below stay as they are.
    for (const Field& field : Fields{GOL, SIMEN, MOLTAL, M_BCODE, M_BHAP, MOLLUBE})
        columns.push_back(column_of(field).editable().wide(0));
    columns[0].tooltip = "추가 하려면 오른쪽 마우스를 클릭하세요";
    columns[7].mask = "99-999-99XXX";
    return columns;
}

void EditableScreen::cell_edited(CellEdit& edit) {
    edit.handled = true;
    // Only a changed volume marks the ticket as modified here; a corrected name, for instance, is
    // stored with the status it had.
    store(edit.before, edit.after, edit.before.differences(edit.after), edit.before[LUBE] != edit.after[LUBE]);
}

// Enter stores at once in two columns, TIME and CNO; in the others it does nothing here.
void EditableScreen::enter_pressed() {
    const quint64 field = m_grid->column(m_grid->current_column()).field.id();
    const std::optional<Row> ticket = m_tickets.current();
    if (!ticket || (field != TIME.id() && field != CNO.id()))
        return;
    // Read before the edit is dropped, because from then on the typed text is needed only here.
    const QString typed = m_grid->cell_text().trimmed();
    m_grid->drop_edit();
    if (field == TIME.id())
        store(*ticket, Row(*ticket).set(TIME, typed), {TIME}, true);
    else if (const std::optional<Row> vehicle = vehicle_for(typed))
        store(*ticket, *vehicle, {CNO, NAME}, (*vehicle)[CNO] != (*ticket)[CNO]);
}

// A number that typed_vehicle recognises needs no picker. Otherwise the picker opens with the
// typed text, placed at a vehicle whose number ends with it.
std::optional<Row> EditableScreen::vehicle_for(const QString& typed) {
    if (const std::optional<Row> vehicle = typed_vehicle(m_station, typed))
        return vehicle;
    return pick_vehicle(m_station, this,
                        {.LOOK_CODE = typed, .car_recno = place_of_vehicle(m_station, ends_with(CNO, typed))});
}

void EditableScreen::store(const Row& ticket, const Row& edited, Fields fields, bool as_modified) {
    // Just the listed fields come from the edited row, so a vehicle's row can be passed in: with
    // CNO and NAME listed, the rest stays the ticket's own.
    Row wanted = Row(ticket).copy(edited, fields);
    if (as_modified) {
        status::modified.apply_to(wanted);
        // The status fields have to join the list, or edit_ticket would not be told that they
        // changed.
        fields = fields + Fields{CHEK, CHEK_CONT};
    }
    const TicketChange change = edit_ticket(m_station, ticket, wanted, fields);
    // A new CONO can give the ticket another key and place, so the view is led to it again.
    if (went_through(this, change) && change.changed(CONO))
        m_tickets.locate_key(m_tickets.key_of(change.after));
}

void EditableScreen::retotal_last_plan() {
    // An empty view has no last row to take a plan from.
    if (!m_tickets.empty())
        yejung_apply(m_station, m_tickets.at(m_tickets.size() - 1)[CODE]);
}

} // namespace remicon
