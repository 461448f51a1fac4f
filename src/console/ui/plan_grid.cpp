/*
 * Binds the plan table to a grid and turns its mouse and key events into choices, code picks and
 * changes of state. init() sorts, binds and reads the table. Moving to a row stores its key in
 * m_chosen and raises plan_chosen; picks, state changes and deletions end in choose_current() too,
 * so that listeners get the new values. A pick runs from pick_for() through the code form to
 * write_back(). Dialogs stay open while loads are ticketed, so where a shipped quantity forbids a
 * step, it is read again from the table afterwards.
 */
#include "console/ui/plan_grid.h"

#include "masterdata/ui/pickers.h"
#include "plans/plan_rules.h"
#include "plans/ui/plan_colour.h"
#include "platform/forms/controls.h"
#include "platform/forms/layout.h"
#include "platform/forms/look.h"
#include "platform/forms/messages.h"
#include "platform/forms/overlay.h"

#include <QScopeGuard>

namespace remicon {
namespace {

using namespace yejung;

// For shipping, the columns of plan work shrink to a width of 1 instead of being left out. The
// handlers cast a column's index to Column, so the positions must be the same in both layouts.
std::vector<GridColumn> plan_columns(bool shipping) {
    const auto for_plan_work = [&](const GridColumn& column, int width) {
        return column.wide(shipping ? 1 : width).skipped();
    };
    return {GridColumn{"No", CODE, "99"}.wide(32),
            for_plan_work({"CODE", SCODE, "999999"}, 58).fixed(),
            GridColumn{"거 래 처", SAHO}.wide(shipping ? 120 : 100).stretching(),
            for_plan_work({"CODE", HCODE, "9999"}, 45).fixed(),
            GridColumn{"현 장 명", HYUN}.wide(shipping ? 150 : 100).stretching().whole_text(),
            GridColumn{"CODE", BCODE, "9999"}.wide(46).fixed().centred(),
            GridColumn{"규격명", BHAP}.wide(86),
            for_plan_work({"골", GOL}, 24),
            for_plan_work({"시", SNO}, 24),
            GridColumn{"예정량", YE, "9999.99"}.wide(62),
            GridColumn{"출하량", CH, "9999.99"}.wide(62),
            GridColumn{"잔량", JAN, "9999.99"}.wide(62),
            GridColumn{"차수", NUGE, "999"}.wide(36),
            GridColumn{"막차", F_TIME, "9999"}.wide(44).centred(),
            for_plan_work({"완   료", STA_TIME, "999"}, 24).fixed(),
            GridColumn{"간격", SPC_TIME, "999"}.wide(36).centred(),
            for_plan_work({"Km", HON, "99"}, 24).fixed(),
            GridColumn{"비고", REMK, {}, telephone_and_remarks}.wide(shipping ? 200 : 150).stretching()};
}

// Gives the name, the addendum, the code and the telephone in one line, such as "A-B(12  Tel
// :345)".
QString described(const Row& plan, const Text& name, const Text& addendum, const Text& code, const Text& telephone) {
    return plan[name].trimmed() + u'-' + plan[addendum].trimmed() + u'(' + plan[code] +
           "  Tel :" + plan[telephone].trimmed() + u')';
}

constexpr char shipped_already[] = "출하량이 있는 것은 변경이 안됩니다.";

// Empty for a column without codes. pick_for() takes the value unchecked, so it may be called just
// for the columns listed here.
std::optional<CodeTable> code_table_of(PlanGrid::Column column) {
    switch (column) {
    case PlanGrid::Customer:
        return CodeTable::Customers;
    case PlanGrid::Site:
        return CodeTable::Sites;
    case PlanGrid::MixCode:
    case PlanGrid::Mix:
        return CodeTable::Mixes;
    case PlanGrid::Aggregate:
        return CodeTable::Aggregates;
    case PlanGrid::Cement:
        return CodeTable::Cements;
    default:
        return std::nullopt;
    }
}

} // namespace

PlanGrid::PlanGrid(Station& station) : Grid("grid3"), m_station(station), m_plans(station.chul_yejung) {
    set_row_colour(plan_colour);
    cell_moved.on(this, [this] { choose_current(); });
    cell_left.on(this, [this](int column) { validate(column); });
    key_pressed.on(this, [this](KeyPress& press) { cell_key(press); });
    header_double_clicked.on(this, [this](int column) { manage_codes(static_cast<Column>(column)); });
    double_clicked.on(this, [this](int column) {
        const std::optional<Row> plan = m_plans.current();
        // This way to the aggregates passes false, so a plan with shipped loads may still change
        // its aggregate, unlike with Return in the cell.
        if (plan && column == Aggregate && !m_station.work && !m_station.modes.any_ticket_mode())
            pick_for(*plan, Aggregate, (*plan)[GNO], false);
    });
    right_clicked.on(this, [this](int column) {
        if (column == No && m_plans.current()) {
            m_state_buttons->show();
            // The focus starts on the one button that leaves the plan as it is.
            focus(m_state_buttons->findChild<QPushButton*>("cancel"));
        }
    });
}

// Has to run before a right click on a number or a change of state, as both use m_state_buttons.
void PlanGrid::add_state_buttons(QWidget* form) {
    const auto button = [this](const QString& name, const QString& caption, const std::function<void()>& action) {
        auto* made = new Button(name, caption);
        made->pushed.on(this, action);
        return made;
    };
    m_state_buttons = framed({}, Across{button("finish", "완료", [this] { set_state(plan_state::finished); }),
                                        button("hold", "대기", [this] { set_state(plan_state::on_hold); }),
                                        button("resume", "시작", [this] { set_state(plan_state::active); }),
                                        button("cancel", "취소",
                                               [this] {
                                                   m_state_buttons->hide();
                                                   focus(this);
                                               }),
                                        gap(10), button("delete", "예정삭제", [this] { delete_current(); })});
    m_state_buttons->setObjectName("Commandgroup1");
    new Overlay(m_state_buttons, form, this, [this](QRect grid) {
        // Places the bar right of the number column and 30 pixels below the current row, but no
        // lower than the grid. With a row ending at 380, a bar 40 high would reach from 410 to
        // 449; in a grid ending at 420 it is moved up to end there.
        QRect place(grid.topLeft() + QPoint(columnWidth(No) + 8, visualRect(currentIndex()).bottom() + 30),
                    m_state_buttons->sizeHint());
        place.moveBottom(std::min(place.bottom(), grid.bottom()));
        return place;
    });
    m_state_buttons->hide();
}

void PlanGrid::init() {
    m_plans.set_order(by_state_and_number());
    // Bound anew at each call, because the widths depend on the station's present mode.
    bind(m_plans, plan_columns(m_station.work));
    set_current_column(Customer);
    m_station.chul_song.requery();
    m_plans.requery();
    m_plans.go_first();
    focus(this);
}

void PlanGrid::return_to_chosen() {
    m_plans.locate_key(m_chosen);
    focus(this);
}

void PlanGrid::choose_current() {
    if (const std::optional<Row> plan = m_plans.current()) {
        // Stored before the event, so a listener that calls return_to_chosen() comes back to this
        // plan. Without a current plan the earlier key is kept.
        m_chosen = m_plans.key_of(*plan);
        plan_chosen.raise(*plan);
    }
}

void PlanGrid::cell_key(KeyPress& press) {
    const auto column = static_cast<Column>(current_column());
    const bool names_cell = column == Customer || column == Site;
    // Not from the number, the codes, the state, the distance or the remarks.
    const bool lists_tickets = names_cell || (column >= Mix && column <= LastTruck) || column == Interval;
    // F5 works from any cell, F6 from the cells that list tickets, F11 and F12 from the customer
    // and site alone. take() is tested last, so a key that the cell does not serve is left
    // untaken: on the mix F6 is raised, while F11 goes on.
    for (const Qt::Key key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F11, Qt::Key_F12})
        if ((names_cell || key == Qt::Key_F5 || (key == Qt::Key_F6 && lists_tickets)) && press.take(key))
            return function_key.raise(key);

    const std::optional<Row> plan = m_plans.current();
    if (!plan || !(names_cell || column == Mix || column == Aggregate || column == Cement))
        return;
    if (press.take(Qt::Key_Return)) {
        m_station.zarvo->set_busy(true);
        // Ends the busy state however the call returns. The guard lives in this block, so the
        // station is no longer busy when the deferred work below runs.
        const auto done = qScopeGuard([this] { m_station.zarvo->set_busy(false); });
        describe_or_pick(column, *plan);
    }
    m_station.zarvo->run_deferred_work();
}

// For a customer or site with a code Return shows its details, and without one it opens the list.
// The materials can be changed here, so they are refused in a ticket mode and once something has
// shipped.
void PlanGrid::describe_or_pick(Column column, const Row& plan) {
    const bool is_material = column != Customer && column != Site;
    if (is_material) {
        if (m_station.modes.any_ticket_mode())
            return;
        if (plan[CH] > 0)
            return tell(this, shipped_already);
    }
    // The mix does not use this choice, since its branch returns first with BCODE.
    const Text& code = column == Customer ? SCODE : column == Site ? HCODE : column == Aggregate ? GNO : SNO;
    if (column == Mix) {
        // With a code that is not listed Esc would not close the form, and the plan would have to take another mix.
        const bool listed = m_station.im_baehap.find_key({plan[BCODE]}).has_value();
        return pick_for(plan, Mix, listed ? plan[BCODE] : QString(), true);
    }
    // A material's list starts from the text in the cell, a customer's or site's from nothing. The
    // last argument makes pick_for() check the shipped quantity again for materials.
    if (plan[code].trimmed().isEmpty())
        return pick_for(plan, column, is_material ? cell_text() : QString(), is_material);
    m_station.zarvo->show_message(column == Customer ? described(plan, SAHO, S_GER, SCODE, S_TEL)
                                  : column == Site   ? described(plan, HYUN, S_HYUN, HCODE, H_TEL)
                                                     : plan[column == Aggregate ? GOL : SIMEN].trimmed());
}

void PlanGrid::pick_for(const Row& plan, Column column, const QString& look_code, bool unshipped_only) {
    const CodeTable table = *code_table_of(column);
    // The plan is named by its key, taken before the form opens.
    const PickRequest request{.HEAD = Head::PlanRow, .LOOK_CODE = look_code, .recpos = m_plans.key_of(plan)};
    const std::optional<Row> pick = pick_code(m_station, this, table, request);
    if (!pick)
        return;
    // A load may have been ticketed while the form was open.
    if (unshipped_only && m_station.nhnd.refetch(m_plans.table(), plan).value_or(plan)[CH] > 0)
        return tell(this, shipped_already);
    write_back(m_station, table, request, *pick);
    choose_current(); // The entry rows still hold the old mix and names.
}

// Opens the list for upkeep and drops what it returns, so no code is written to the plan here.
// Customers, sites and mixes open without a start text, even when the grid is empty.
void PlanGrid::manage_codes(Column column) {
    const std::optional<Row> plan = m_plans.current();
    const bool from_cell = plan && (column == Aggregate || column == Cement);
    if (const std::optional<CodeTable> table = code_table_of(column))
        pick_code(m_station, this, *table, PickRequest::to_manage(from_cell ? this->column(column).text(*plan) : ""));
}

void PlanGrid::validate(int column) {
    const Row plan = *m_plans.current();
    // The remainder depends on the planned and shipped quantities. The trips do not change it, but
    // they count in the totals below.
    if (column == Planned || column == Shipped)
        mend_remainder(m_station, plan);
    if (column == Planned || column == Shipped || column == Trips)
        m_station.zarvo->tot_yejung();
    if (const Text& field = column == State ? STA_TIME : SPC_TIME;
        (column == State || column == Interval) && !plan[field].trimmed().isEmpty()) {
        // In the state column a text that does not begin with a digit becomes the on-hold mark.
        // Otherwise the leading number is kept, so an interval of 030 is stored as 30. Blank cells
        // stay blank.
        const bool is_word = column == State && !plan[field].trimmed().front().isDigit();
        m_plans.update(plan, field, is_word ? plan_state::on_hold : QString::number(leading_number(plan[field])));
    }
}

void PlanGrid::set_state(const QString& state) {
    if (const std::optional<Row> plan = m_plans.current())
        m_plans.update(*plan, STA_TIME, state);
    m_state_buttons->hide();
    // The plans are sorted by state, so the changed one may move. init() goes to the first row,
    // and that plan is the one announced next, not the changed one.
    init();
    choose_current();
}

void PlanGrid::delete_unshipped() {
    const std::optional<Row> plan = m_plans.current();
    // Reads the shipped quantity anew at each call and falls back to the row at hand if the plan
    // is no longer found. It must not be called without a plan, which the order of the test below
    // ensures.
    const auto has_shipped = [&] { return m_station.nhnd.refetch(m_plans.table(), *plan).value_or(*plan)[CH] > 0; };
    if (!plan || (!has_shipped() && !ask(this, "삭제 하시겠습니까?")))
        return;
    if (has_shipped()) // Perhaps only since the question opened.
        return tell(this, "출하량이 있는 것은 삭제가 안됩니다.");
    m_plans.remove(*plan);
    m_station.zarvo->tot_yejung();
    choose_current();
}

// Unlike delete_unshipped(), this can delete a plan with shipped loads, after a second question.
void PlanGrid::delete_current() {
    const std::optional<Row> plan = m_plans.current();
    if (!plan)
        return;
    // Taken before the plan is gone, for the question and for the closing message.
    const QString number = in_places((*plan)[CODE], 2);
    if (!ask(this, "예정(" + number + ")을 삭제합니까?\n\n예정 번호를 필히 확인하세요.", "예정삭제확인", Icon::Stop))
        return;
    // A load may have been ticketed while the question was open.
    if (m_station.nhnd.refetch(m_plans.table(), *plan).value_or(*plan)[CH] > 0 &&
        !ask(this, "출하량이 있습니다.삭제하시겠습니까?", "확인", Icon::Stop))
        return;
    delete_plan(m_station, *plan);
    m_station.zarvo->tot_yejung();
    m_plans.go_first();
    choose_current();
    m_station.zarvo->show_message("예정(" + number + ")을 삭제 했습니다.");
}

} // namespace remicon
