/*
 * Lists the working day's plans for the office and lets the operator look into, complete or delete
 * them. The rows come from the station's own view, which `init` re-reads and, when the mode has
 * changed, binds to a new set of columns. Clicks and keys lead to tickets, code tables or a text
 * sent out through `says`. A deletion checks the shipped quantity again inside a transaction,
 * because the console may ship at the same time.
 */
#include "status/ui/office_plan_grid.h"

#include "frame/server_programs.h"
#include "masterdata/ui/pickers.h"
#include "plans/plan_rules.h"
#include "plans/ui/plan_colour.h"
#include "platform/base/guard.h"
#include "platform/forms/messages.h"
#include "tickets/ticket_store.h"
#include "tickets/ui/plan_ticket_list.h"

namespace remicon {
namespace {

using namespace yejung;

// A telephone number goes in front of the remark with a comma, and without one the remark stands
// alone. The column shows this text, and the handler for leaving a cell tests it too.
QString remarks(const Row& plan) {
    const QString telephone = plan[H_TEL].trimmed();
    return telephone.isEmpty() ? plan[REMK] : telephone + ", " + plan[REMK];
}

QString particulars(const Row& plan) {
    return plan[SAHO].trimmed() + u'-' + plan[S_GER].trimmed() + u'(' + plan[SCODE] +
           "  Tel :" + plan[S_TEL].trimmed() + ") " + plan[HYUN].trimmed() + u'-' + plan[S_HYUN].trimmed() + u'(' +
           plan[HCODE] + u')';
}

// The order must match `OfficePlanGrid::Column`, which the handlers use to tell the columns apart:
// `HON` is the sixteenth entry and so `Km` is 15.
std::vector<GridColumn> plan_columns(bool with_codes) {
    // A hidden code column stays in the list with width 0, so the column numbers are the same in
    // both modes.
    const auto code = [&](const GridColumn& column, int width) {
        return column.wide(with_codes ? width : 0).skipped();
    };
    const int name_width = with_codes ? 100 : 150; // The remarks take what is left over.
    return {GridColumn{"No", CODE, "99"}.wide(30),
            code({"CODE", SCODE, "999999"}, 50).fixed().whole_text(), // Six figures only just fit.
            GridColumn{"거 래 처", SAHO}.wide(name_width),
            code({"CODE", HCODE, "XXXX"}, 45).fixed(),
            GridColumn{"현 장 명", HYUN}.wide(name_width),
            GridColumn{"CODE", BCODE}.wide(46).fixed().centred(),
            GridColumn{"규격명", BHAP}.wide(82),
            code({"골 재", GOL}, 20),
            code({"시 멘", SIMEN}, 20),
            GridColumn{"예정량", YE, "9999.99"}.wide(58),
            GridColumn{"출하량", CH, "9999.99"}.wide(58),
            GridColumn{"잔량", JAN, "9999.99"}.wide(58),
            GridColumn{"차수", NUGE, "9999"}.wide(36),
            GridColumn{"막차", F_TIME, "9999"}.wide(42).centred(),
            GridColumn{"간격", SPC_TIME}.wide(36).centred(),
            GridColumn{"km", HON}.wide(30).fixed(),
            GridColumn{"완료", STA_TIME, "9"}.wide(36).centred().editable(),
            GridColumn{"비고", REMK, {}, remarks}.wide(with_codes ? 110 : 170).stretching()};
}

/// False when the console has shipped for the plan meanwhile.
bool remove_unshipped(Database& shipping, const Row& plan) {
    bool unshipped = true;
    transact(shipping, [&](Transaction& tx) {
        // The plan is read again under a lock, so the quantity tested is the current one and
        // nothing can be shipped between the test and the removal. If the lock yields no row, the
        // caller's copy is tested instead.
        unshipped = lock_plan(tx, plan[DATE], plan[CODE]).value_or(plan)[CH] <= 0;
        if (unshipped)
            tx->remove(table(), plan);
    });
    return unshipped;
}

} // namespace

// `m_plans` refers to the station's view and is no copy, so the order and position set here hold
// for everything else that uses it.
OfficePlanGrid::OfficePlanGrid(Station& station) : Grid("grid3"), m_station(station), m_plans(station.chul_yejung) {
    m_plans.set_order(by_state_and_number());
    m_plans.go_first();
    set_row_colour(plan_colour);
    key_pressed.on(this, [this](KeyPress& press) { describe_name(press); });
    header_double_clicked.on(this, [this](int column) { manage_codes(column); });
    right_clicked.on(this, [this](int column) {
        if (column == Km)
            list_tickets();
    });
    double_clicked.on(this, [this](int column) {
        if (column != Km)
            return;
        // Set before the delay, so that the release which ends the double-click finds it and does
        // not replace the text.
        m_in_double_click = true;
        says.raise(cell_text());
        // `repaint()` draws at once, where `update()` would wait for the event loop, so the text
        // is visible before the delay starts.
        window()->repaint();
        m_station.clock.delay_time(std::chrono::seconds(3));
    });
    cell_left.on(this, [this](int column) {
        if (const Row plan = *m_plans.current(); column == Remarks && remarks(plan).startsWith("완료"))
            u_yejung(m_station, plan[CODE]);
    });
}

void OfficePlanGrid::init() {
    // Binding anew would drop a state that is being typed, and the widths that the operator has chosen.
    if (std::exchange(m_shows_codes, m_station.work) != m_station.work) {
        // Reached on the first call in either mode, because the empty optional equals neither true
        // nor false.
        bind(m_plans, plan_columns(m_station.work));
        set_current_column(Customer);
    }
    m_plans.requery();
}

void OfficePlanGrid::delete_current() {
    const std::optional<Row> selected = m_plans.current();
    m_plans.requery();
    // The selected plan is looked up again by key after the re-read. One that has been deleted
    // elsewhere meanwhile is not found, and nothing happens.
    const std::optional<Row> plan = selected ? m_plans.find_key(m_plans.key_of(*selected)) : std::nullopt;
    if (!plan)
        return;
    const QString name = "예정(" + in_places((*plan)[CODE], 2) + ")을 ";
    const bool has_shipped = (*plan)[CH] > 0;
    // A plan that has shipped already goes straight to the refusal below, without a question.
    if (!has_shipped && !ask(this, name + "삭제합니까?\n\n예정 번호를 필히 확인하세요.", "예정삭제확인", Icon::Stop))
        return;
    // The question can stay open for long, so `remove_unshipped` decides on the quantity anew, and
    // both cases end in the same message.
    if (has_shipped || !remove_unshipped(m_station.nhnd, *plan))
        return tell(this, "출하량이 있는 것은 삭제 안됩니다.", "확인");
    // The selected row is gone, so the view is read again and put on its first row before the
    // totals are renewed.
    m_plans.requery();
    m_plans.go_first();
    m_station.zarvo->tot_yejung();
    says.raise(name + "삭제 했습니다.");
}

// Sends the full name with its code to the message line, so a code can be read even while its
// column is hidden.
void OfficePlanGrid::describe_name(KeyPress& press) {
    const std::optional<Row> plan = m_plans.current();
    const bool customer = current_column() == Customer;
    // The key is left to the grid, which goes on to the next cell.
    if (plan && press.key == Qt::Key_Return && (customer || current_column() == Site))
        says.raise((*plan)[customer ? SAHO : HYUN].trimmed() + u'(' + (*plan)[customer ? SCODE : HCODE] + u')');
}

void OfficePlanGrid::list_tickets() {
    if (const std::optional<Row> plan = m_plans.current(); plan && (*plan)[CH] > 0)
        PlanTicketList(m_station, this, (*plan)[CODE]).run();
}

// The mix code and the mix name lead to the same table. Columns that are not in the map do
// nothing.
void OfficePlanGrid::manage_codes(int column) {
    const std::map<int, CodeTable> forms{{Customer, CodeTable::Customers},   {Site, CodeTable::Sites},
                                         {MixCode, CodeTable::Mixes},        {Mix, CodeTable::Mixes},
                                         {Aggregate, CodeTable::Aggregates}, {Cement, CodeTable::Cements}};
    if (forms.contains(column))
        pick_code(m_station, this, forms.at(column), PickRequest::to_manage());
}

void OfficePlanGrid::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends press, release, double-click, release. The first release shows the particulars and
    // the double-click replaces them, so the second must not bring them back. Any release clears
    // the flag, whichever button it belongs to.
    const bool ends_double_click = std::exchange(m_in_double_click, false);
    if (event->button() == Qt::LeftButton && !ends_double_click && m_plans.current() &&
        indexAt(event->position().toPoint()).column() == Km)
        guard(this, [this] { says.raise(particulars(*m_plans.current())); });
    Grid::mouseReleaseEvent(event);
}

} // namespace remicon
