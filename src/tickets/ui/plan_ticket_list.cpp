/*
 * Lists the trips of one plan and carries out corrections on them. list_from copies the matching
 * tickets from a view into myResult, which the grid shows. Corrections go to the station's tickets
 * and not to this copy, so each is followed by a fresh grid1_ini. Moving in the list takes the
 * day's view to the same ticket. The quit button re-totals the plan before closing, while Escape
 * just closes.
 */
#include "tickets/ui/plan_ticket_list.h"

#include "plans/plan_rules.h"
#include "platform/forms/messages.h"
#include "platform/text/codepage.h"
#include "schema/ticket_status.h"
#include "tickets/plan_corrections.h"
#include "tickets/ticket_store.h"
#include "tickets/ui/reason_box.h"
#include "tools/ui/grid_width.h"

namespace remicon {
namespace {

using namespace songjang;

// Shared by the No column and the two range boxes, which therefore speak of the same numbers.
constexpr Number row_number{"No", 3};
// Has to equal the number of columns in list_columns. The list is shortened from its end, so g_ini
// loses the last two, unit and remark.
constexpr int all_columns = 11;

std::vector<GridColumn> list_columns(const Station& station) {
    // The first column has no field of the ticket behind it: it shows the record number, which
    // list_from makes the place in the list.
    return {GridColumn{"No", row_number, {}, [](const Row& row) { return Decimal(row.recno); }}.wide(38),
            GridColumn{"차번호", CNO}.wide(58).centred(),
            GridColumn{"이  름", NAME}.wide(76),
            GridColumn{"시간", TIME}.wide(52).centred(),
            GridColumn{"루베", LUBE}.wide(56),
            GridColumn{"누  계", NUGE2}.wide(70),
            GridColumn{"대수", NUGE1}.wide(46),
            with_print_state(station, GridColumn{"구분", CHEK_CONT}.wide(50).centred()),
            GridColumn{"송No", CONO}.wide(50),
            GridColumn{"호기", BNO}.wide(42).centred(),
            GridColumn{"비고", REMK}.stretching()};
}

QStringList plan_choices(const Cursor& plans) {
    QStringList choices;
    for (const Row& plan : plans.rows())
        choices << plan_list_item(plan);
    return choices;
}

} // namespace

// myResult takes the structure and key of the ticket table, so that a key made from one of its
// rows can be located in the day's view.
PlanTicketList::PlanTicketList(Station& station, QWidget* opener, int F_CODE)
    : Form(opener, "car_disp", "차량관리"), m_station(station), m_plan(F_CODE), m_lock(station),
      myResult(table().structure, table().key),
      m_volume((new TextBox("Text8", Amount{"LUBE_TOTAL", 8, 2}, "99,999.99"))->display()),
      m_trips((new TextBox("Text9", NUGE1))->display()), m_from(new TextBox("Text10", row_number)),
      m_to(new TextBox("Text11", row_number)) {
    QWidget* console_only = console_buttons();
    Down{Across{Label::title("Label1", "현장별 차량 현황"), stretch(), m_notice},
         header(),
         grow(m_grid),
         Across{stretch(), labelled("총합계:", m_volume), new QLabel("㎥"), gap(12), labelled("총:", m_trips),
                new QLabel("회")},
         console_only,
         common_buttons()}
        .fill(this);
    m_notice->hide();
    // The buttons are made at every station and only hidden where there is no console, so m_target
    // is set in either case.
    console_only->setHidden(!station.config.is_console());
    resize(800, station.config.is_console() ? 620 : 480);
    m_from->set_number(1);
    m_to->set_number(1);

    m_reason_box = new ReasonBox(this, m_grid);
    // The end of a return: the 회차 button opens the box, and the correction starts only here, with
    // the ticket and reason it hands back.
    m_reason_box->confirmed.on(
        this, [this](const Row& ticket, const QString& reason) { correct(Correction::Return, ticket, reason); });
    // Connected before the list is first loaded, so that a move to its first row is followed too.
    myResult.moved.on(this, [this] { follow_in_day_view(); });
    m_grid->key_pressed.on(this, [this](KeyPress& press) {
        // The column is tested first, so that Ctrl+P is not taken away from the other columns.
        if (m_grid->current_column() == 0 && press.take(Qt::Key_P, Qt::ControlModifier))
            grid_width(9, "1", m_grid, m_station.folder);
    });
    on_escape_outside_controls(*this, [this] { reject(); });

    // Under attempt, so that a marker file that cannot be made does not keep the list from
    // opening.
    station.user.attempt([this] { m_marker.emplace(m_station.folder.path("CARDISP.$$$"), "Ye_R"); });
    // Given up on closing, without waiting for the form to be destroyed.
    closed.on(this, [this] { m_marker.reset(); });
    start_in(m_grid);
    // Comes last, as it fills the header boxes, the totals and the grid made above.
    grid1_ini();
}

QWidget* PlanTicketList::header() {
    // Each box is kept with its field, so that list_from can fill them all in one loop. The plan
    // number is not among them: it comes from the constructor and shows even when the plan has no
    // trips.
    const auto box = [this](const QString& name, const Field& field) {
        return m_header_boxes.emplace_back(field, (new TextBox(name, field))->display()).second;
    };
    TextBox* plan = (new TextBox("Text7", CODE))->display();
    plan->set_number(m_plan);
    return framed(
        {}, Columns{{"예정코드", plan, "거래처코드", box("Text1", SCODE), "거래처명", box("Text2", SAHO)->stretching()},
                    {"", "", "현장코드", box("Text3", HCODE), "현장명", box("Text4", HYUN)->stretching()},
                    {"", "", "규격코드", box("Text5", BCODE), "규격명", box("Text6", BHAP)->stretching()}});
}

QWidget* PlanTicketList::console_buttons() {
    m_target = new Combo("Combo1", plan_choices(m_station.chul_yejung), "99");
    // Nothing is chosen at first, so that move_all has no target until the operator picks one.
    m_target->setCurrentIndex(-1);
    m_target->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The box opens only with a current ticket; an empty list has none to return.
    const auto ask_reason = [this] {
        if (const std::optional<Row> ticket = myResult.current())
            m_reason_box->open(*ticket);
    };
    return Across{button("Command2", "재발행", [this] { correct_current(Correction::Reprint); }),
                  button("Command3", "삭제", [this] { correct_current(Correction::Delete); }),
                  button("Command4", "수정발행", [this] { correct_current(Correction::Modify); }),
                  button("Command5", "회차", ask_reason),
                  button("Command6", "누계 및 차대수 수정", [this] { renumber(); }),
                  gap(12),
                  grow(m_target),
                  button("Command7", "전체이동", [this] { move_all(); })}
        .panel();
}

Item PlanTicketList::common_buttons() {
    Button* leave = quit_button();
    leave->pushed.on(this, [this] { quit(); });
    return Across{button("Command8", "탕수수정", [this] { correct_current(Correction::TripOnly); }),
                  gap(12),
                  m_from,
                  new QLabel("부터"),
                  m_to,
                  new QLabel("까지"),
                  button("Command9", "인쇄", [this] { reprint_range(); }),
                  stretch(),
                  leave};
}

Button* PlanTicketList::button(const QString& name, const QString& caption, const std::function<void()>& action) {
    auto* made = new Button(name, caption);
    made->pushed.on(this, action);
    return made;
}

void PlanTicketList::grid1_ini() {
    list_from(m_station.chul_song, all_columns);
}

void PlanTicketList::g_ini() {
    list_from(m_station.A_송장누계, all_columns - 2);
}

// Only this day's tickets of the plan that still count as trips are listed, so one that is no
// longer a trip drops out at the next reading.
void PlanTicketList::list_from(View& tickets, int columns) {
    tickets.requery();
    Cursor trips(table().structure); // Sorted before it is loaded, so that a row's record number is its place.
    trips.set_order(delivery_order());
    trips.load(tickets.select([this](const Row& row) {
        return row[DATE] == m_station.yydate && row[CODE] == m_plan && status::is_trip(row);
    }));
    // The second copy is numbered in delivery order: the third trip is record 3 whatever its
    // ticket number, and reprint_range relies on that.
    myResult.load(trips.select());
    // Bound again only when the number of columns changes, which includes the first call.
    if (m_grid->column_count() != columns) {
        std::vector<GridColumn> shown = list_columns(m_station);
        shown.erase(shown.begin() + columns, shown.end());
        m_grid->bind(myResult, shown);
    }

    // The header shows the first trip's customer, site and mix. With no trips a blank row stands
    // in, which clears what an earlier list left.
    const Row first = myResult.empty() ? myResult.blank_row() : myResult.at(0);
    for (const auto& [field, box] : m_header_boxes)
        box->set_value(first.value(field));
    m_volume->set_number(myResult.sum(LUBE));
    m_trips->set_number(myResult.size());
    myResult.go_first();
    // The constructor's call comes before the form is shown; there start_in sets the focus.
    if (isVisible())
        focus(m_grid);
}

void PlanTicketList::follow_in_day_view() {
    if (const std::optional<Row> ticket = myResult.current())
        m_station.chul_song.locate_key(myResult.key_of(*ticket));
}

void PlanTicketList::correct_current(Correction correction) {
    if (const std::optional<Row> ticket = myResult.current())
        correct(correction, *ticket);
}

void PlanTicketList::correct(Correction correction, const Row& ticket, const QString& reason) {
    // Noted before the list is rebuilt, which makes the first row current.
    const int position = myResult.position();
    if (correction != Correction::Modify && !confirm(this, correction))
        return;
    // A returned load leaves its plan at once, like a deleted one: the list may be closed by Esc, which re-totals
    // nothing, and the plan's next ticket takes its trip number and cumulative m³ from the plan.
    // A print can fail after the status is stored, and the list must still show that.
    m_station.user.attempt([&] { carry_out(m_station, this, ticket, correction, {}, reason); });
    grid1_ini();
    // After a deletion the next trip moves up into the same place. If the last of five goes,
    // position 4 becomes min(4, 3), the new last row. A modified or re-tripped ticket is found by
    // its key; after the other corrections the first row stays current.
    if (correction == Correction::Delete)
        myResult.go(std::min(position, myResult.size() - 1));
    else if (correction == Correction::Modify || correction == Correction::TripOnly)
        myResult.locate_key(myResult.key_of(ticket));
}

// The numbers are places in the list, not ticket numbers: 3 to 5 reprints the third to the fifth
// trip. Equal numbers reprint a single one.
void PlanTicketList::reprint_range() {
    const int from = m_from->whole(), to = m_to->whole();
    if (from > to)
        return tell(this, "입력을 다시해주십시요.", "확인", Icon::Stop);
    if (!ask(this, in_places(from, 3) + " 번 부터" + in_places(to, 3) + " 번 까지\n재발행 하시겠습니까?"))
        return;
    // Picked out before the first print, so the range stays fixed while tickets are being
    // reprinted.
    const Rows range = myResult.select([&](const Row& row) { return row.recno >= from && row.recno <= to; });
    QStringList skipped;
    // One attempt spans the whole loop, so a failure ends the range there; the tickets refused
    // until then are still reported.
    m_station.user.attempt([&] {
        for (const Row& ticket : range)
            if (reprint_ticket(m_station, ticket, {.trips_only = true}).refused())
                skipped << QString::number(ticket[CONO]);
    });
    grid1_ini();
    if (!skipped.isEmpty())
        tell(this, "다른 곳에서 지우거나 고친 송장은 재발행하지 않았습니다: " + skipped.join(", ") + "번", "확인",
             Icon::Stop);
}

void PlanTicketList::renumber() {
    const std::optional<Row> ticket = myResult.current();
    if (!ticket || !ask(this, "누계 및 차대수 전체를 수정 하시겠습니까?"))
        return;
    renumber_trips(m_station, m_plan);
    grid1_ini();
    // Renumbering concerns the whole plan, so the operator is brought back to the ticket that was
    // current.
    myResult.locate_key(myResult.key_of(*ticket));
}

void PlanTicketList::move_all() {
    // The plan number is read from the first two characters of the choice: an item that starts
    // with 12 gives 12. Zero counts as no choice.
    const int target = leading_number(m_target->currentText().left(2));
    if (target == 0)
        return tell(this, "새로운 예정 번호를 선택해야합니다.", "확인", Icon::Stop);
    // The order matters: the empty list is ruled out before at(0) is read, and the tickets move
    // only after a Yes.
    if (myResult.empty() || !ask(this, "송장전체를 이동 하시겠습니까?") ||
        !went_through(this, move_tickets(m_station, myResult.at(0), target)))
        return;
    grid1_ini();
    tell(this, "예정의 출하량, 잔량 및 차대수를 확인 하시기 바랍니다.");
}

void PlanTicketList::quit() {
    m_notice->show();
    layout()->activate();
    // Paints the notice at once. An ordinary update would wait for the event loop, which the work
    // below holds up.
    repaint();
    m_station.user.attempt([this] { yejung_apply(m_station, m_plan); });
    // A separate attempt, so that the overall totals are still made, and the list still closes, if
    // the plan's own failed.
    m_station.user.attempt([this] { m_station.zarvo->tot_yejung(); });
    accept();
}

} // namespace remicon
