/*
 * Builds the dispatcher's window and passes events between its parts: a plan chosen in the grid
 * fills both entry rows, an order picked in a queue list goes to the row of the same unit, and a
 * confirmed row comes back through order_entered(). The constructor builds and connects the
 * controls, while init() loads the grid and the vehicles and starts the dispatch. The day's totals
 * are computed afresh from the station's views at each call of tot_yejung().
 */
#include "console/ui/console_form.h"

#include "console/ui/hidden_aids.h"
#include "console/ui/ticket_header.h"
#include "console/ui/ticket_launchers.h"
#include "console/ui/truck_launchers.h"
#include "console/ui/water_buttons.h"
#include "frame/ui/date_navigator.h"
#include "frame/ui/notice_line.h"
#include "platform/forms/clock_display.h"
#include "platform/forms/layout.h"
#include "platform/forms/look.h"
#include "platform/forms/messages.h"
#include "status/ui/report_screen.h"

namespace remicon {
namespace {

// Shared by the quit button and escape(), so that both ask in the same words.
constexpr char quit_question[] = "레미콘 출하 관리 프로그램 1.0\n을 모두 종료하시겠습니까?";

} // namespace

ConsoleForm::ConsoleForm(Station& station)
    : MainFormBase(station), m_dispatch(new Dispatch(station, this)), m_plan_grid(new PlanGrid(station)),
      m_totals(new TotalsBar(station.config.units())), m_vehicles(new VehiclePanel(station)),
      m_switches(new SwitchPanel(station, m_dispatch->link())), m_renumber(new RenumberBox(station, *m_dispatch)),
      m_plan_work(new PlanWork(station, *this)),
      m_message_line((new TextBox("text27", 200))->display()->stretching()->whole_text()),
      m_units{make_unit_controls(m_dispatch->unit(1)), make_unit_controls(m_dispatch->unit(2))} {
    station.user.set_caption("출하 준비...");
    setWindowTitle("레미콘 출하관리");
    set_bold(m_message_line);
    lay_out();
    connect_plan_grid();
    add_hidden_aids(this, station, *m_dispatch);
    // Units count from 1 and the array from 0: text for unit 2 goes to m_units[1].
    m_dispatch->status_changed.on(
        this, [this](int unit, const QString& text) { m_units[unit - 1].status_line->set_string(text); });
}

// Runs while m_units is still being initialised, so the handlers must not look up entry_row()
// until they fire. The row of the same unit is captured directly.
ConsoleForm::UnitControls ConsoleForm::make_unit_controls(Unit& unit) {
    auto* list = new QueueList(*m_dispatch, unit);
    auto* row = new EntryRow(m_station, *m_dispatch, unit);
    add_water_buttons(m_station, *row, unit.number);
    // An edit that ends in either list ends it in both rows, so neither keeps hold of an order.
    list->edit_ending.on(this, [this] {
        entry_row(1).end_edit();
        entry_row(2).end_edit();
    });
    list->edit_wanted.on(this, [row](OrderId order) { row->edit(order); });
    row->order_entered.on(this, [this, &unit] { order_entered(unit.number); });
    return {list, row, (new TextBox(unit.number == 1 ? "text33" : "text34", 60))->shown_only()->wide(230),
            Down({list, row}, 2).panel("unit" + QString::number(unit.number))};
}

void ConsoleForm::lay_out() {
    auto* quit = Button::with_icon("Command12", "quit", "나가기");
    // Without a focus policy the button is skipped by Tab, and a click on it does not pull the
    // cursor out of an entry box.
    quit->setFocusPolicy(Qt::NoFocus);
    quit->pushed.on(this, [this] { ask_to_quit(quit_question, Icon::Question); });
    m_date_and_plan_work->addWidget(date_navigator());
    m_date_and_plan_work->addWidget(m_plan_work);
    // The arrow keys lead from this check box straight into unit 1's mortar ratio, outside the
    // usual Tab order.
    m_plan_work->check4->key_pressed.on(this, [this](KeyPress& press) {
        if (press.take(Qt::Key_Right) || press.take(Qt::Key_Down))
            focus(entry_row(1).mortar_ratio());
    });
    m_launchers->setSpacing(3);
    add_launchers();
    QWidget* side = Down({m_switches, grow(ticket_header_panel(m_station))}, 4).panel();
    side->setFixedWidth(188);
    QWidget* second_resend = resend_label("Label10", {}, Icon::None);

    // From top to bottom: date, plan work and totals; the plan grid; hints and launchers; units,
    // vehicles and switches; the message and status lines.
    Down({Across{m_date_and_plan_work, stretch(), m_totals, new ClockDisplay(m_station.clock), quit}, grow(m_plan_grid),
          Across{new Label("hint", "생산지시 삭제:Del키,  수정:우측마우스"), gap(6),
                 resend_label("Label9", "통신", Icon::Question), second_resend, stretch(), m_renumber, m_launchers},
          Across{grow(Down{m_units[0].panel, m_units[1].panel}, 3), grow(m_vehicles->place()), side},
          Across{m_message_line, new NoticeLine(m_station.notices, m_message_line->sizeHint().height()),
                 m_units[0].status_line, m_units[1].status_line}},
         5)
        .fill(this, 6);
    m_renumber->hide();
    // The plan has moved to another number, so the grid must choose its current row again.
    m_renumber->renumbered.on(this, [this] { m_plan_grid->choose_current(); });
    m_plan_work->float_panel(this, m_plan_grid);
    m_vehicles->float_over(this);
    m_plan_grid->add_state_buttons(this);
    // Hidden but still built and placed, because plan_chosen and status_changed write to unit 2's
    // controls too. The cast gives the braced list a single element type, without which the loop
    // would not compile.
    for (QWidget* hidden : {second_resend, m_units[1].panel, static_cast<QWidget*>(m_units[1].status_line)})
        hidden->hide();
}

QWidget* ConsoleForm::date_navigator() {
    auto* navigator = new DateNavigator(m_station, "Command11", "Command5");
    // The grid is set up for the new date before the totals are taken, and the vehicles follow in
    // an attempt of their own.
    navigator->date_changed.on(this, [this] {
        m_plan_grid->init();
        tot_yejung();
        m_station.user.attempt([this] { rebuild_vehicles(); });
    });
    return navigator;
}

void ConsoleForm::add_launchers() {
    // Returns the button, so that the caller can connect, disable or hide it in the same
    // statement.
    const auto add = [this](const QString& name, const QString& caption) {
        auto* button = new Button(name, caption);
        m_launchers->addWidget(button);
        return button;
    };
    add_ticket_launchers(*m_launchers, *m_plan_grid, m_station, [this] { m_renumber->start(); });
    add("Command10", "일보인쇄")->pushed.on(this, [this] { open_report_screen(m_station, this); });
    add("Command13", "지정사항")->pushed.on(this, [this] { DesignatedItems(m_station, this).run(); });
    add_truck_launchers(*m_launchers, this, m_station);
    // These three have no action.
    add("Command16", "알림")->setEnabled(false);
    add("Command17", "알림")->setEnabled(false);
    add("Command9", "통신 시험")->hide();
}

// Both labels resend for unit 1; they differ in the title and icon shown on success. An empty
// answer from resend() means success, and any other text is shown with the warning icon.
QWidget* ConsoleForm::resend_label(const QString& name, const QString& title, Icon icon) {
    auto* label = new Label(name, "재전송");
    set_bold(label);
    set_text_colour(label, palette().highlight().color());
    label->setFrameShape(QFrame::StyledPanel);
    label->setMargin(4);
    label->setCursor(Qt::PointingHandCursor);
    // The handler outlives this call, so title and icon are captured by copy.
    label->clicked.on(this, [=, this] {
        const QString why_not = m_dispatch->resend(m_dispatch->unit(1));
        tell(this, why_not.isEmpty() ? "재전송 완료 !!" : why_not, title, why_not.isEmpty() ? icon : Icon::Warning);
    });
    return label;
}

void ConsoleForm::connect_plan_grid() {
    m_plan_grid->plan_chosen.on(this, [this](const Row& plan) {
        entry_row(1).take_plan(plan);
        entry_row(2).take_plan(plan);
    });
    m_plan_grid->function_key.on(this, [this](Qt::Key key) { key_chk(key); });
    m_plan_grid->double_clicked.on(this, [this](int) { 생산대기차량설정(); });
}

// The grid is filled before the totals are counted and the current plan is chosen, and the focus
// moves last, when the screen is complete. The caption names the stage that is running.
void ConsoleForm::init() {
    Operator& user = m_station.user;
    user.attempt([this] { m_plan_grid->init(); });
    user.attempt([this] { rebuild_vehicles(); });
    user.set_caption("레미콘 출하 준비...");
    m_dispatch->start();
    user.set_caption("출하 화면 조정");
    tot_yejung();
    m_plan_grid->choose_current();
    user.set_caption("레미콘 출하관리 시스템");
    focus_plans();
}

// F5 jumps to unit 1's truck box, F11 resends for unit 1 and F12 for unit 2. Other keys do nothing
// here.
void ConsoleForm::key_chk(Qt::Key key) {
    if (key == Qt::Key_F5)
        focus(entry_row(1).truck);
    else if (key == Qt::Key_F11 || key == Qt::Key_F12)
        m_dispatch->resend(m_dispatch->unit(key == Qt::Key_F11 ? 1 : 2));
}

void ConsoleForm::생산대기차량설정() {
    m_vehicles->show_vehicle(entry_row(1).truck->string());
    focus(entry_row(1).truck);
}

// Unit 2 goes back to its own plan number for the next order. Unit 1 loses its truck and driver,
// which belong to the order just given, and hands the focus back by way of the plan grid.
void ConsoleForm::order_entered(int unit) {
    EntryRow& row = entry_row(unit);
    if (unit == 2) {
        queue_list(2).신규입력 = true;
        return focus(row.plan_number);
    }
    // Only the progress text from EntryRow::confirm() is cleared, recognised by how it starts.
    // Another message that has replaced it meanwhile stays readable.
    if (m_message_line->string().startsWith("송장 등록 중입니다."))
        show_message({});
    row.truck->set_blank();
    row.driver->set_blank();
    m_plan_grid->return_to_chosen();
}

void ConsoleForm::tot_yejung() {
    m_totals->show_totals(DayTotals::of(m_station.chul_yejung, m_station.chul_song));
}

void ConsoleForm::show_message(const QString& text) {
    m_message_line->set_string(text);
}

void ConsoleForm::focus_plans() {
    // The column is set first, so the cursor already stands on the customer when the grid gets the
    // focus.
    m_plan_grid->set_current_column(PlanGrid::Customer);
    focus(m_plan_grid);
}

void ConsoleForm::set_enabled(bool enabled) {
    MainFormBase::set_enabled(enabled);
    m_switches->show_state(); // The screen that has closed may have switched printing.
}

void ConsoleForm::rebuild_vehicles() {
    m_vehicles->init();
}

void ConsoleForm::show_first_vehicle() {
    m_vehicles->show_first();
}

void ConsoleForm::set_busy(bool busy) {
    // One flag for the whole console: both units are always set together.
    m_dispatch->unit(1).binsong = m_dispatch->unit(2).binsong = busy;
}

void ConsoleForm::run_deferred_work() {
    m_dispatch->prt_chk(m_dispatch->unit(1));
    m_dispatch->prt_chk(m_dispatch->unit(2));
}

void ConsoleForm::plan_work_switched(bool on) {
    // The flag is the reverse of the switch: turning plan work on stores false. It is stored
    // before the grid is set up again.
    m_station.work = !on;
    if (!on) {
        m_plan_grid->init();
        m_plan_grid->choose_current();
    }
    tot_yejung(); // The plans have been re-read either way.
}

void ConsoleForm::plan_saved() {
    m_plan_grid->choose_current();
}

void ConsoleForm::escape() {
    ask_to_quit(quit_question, Icon::None);
}

} // namespace remicon
