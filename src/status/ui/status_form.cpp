/*
 * Builds the office station's main window and ties its parts together. The constructor lays out
 * the grids, panels and lines, then connects the signals: a new date leads to `refresh`, the
 * refresh timer to `refresh_by_timer`. Renewal has three depths: `show_figures` renews the day's
 * totals, `recount` also rebuilds the vehicles, and `refresh` reloads the plans before both.
 * `m_counted_up_to` links `recount` to the timer, which leaves the vehicles alone while the
 * highest ticket number stands still.
 */
#include "status/ui/status_form.h"

#include "frame/ui/notice_line.h"
#include "platform/forms/clock_display.h"
#include "platform/forms/layout.h"
#include "platform/forms/look.h"
#include "platform/forms/overlay.h"
#include "status/ui/office_menu.h"
#include "tools/ui/drive_check.h"

#include <QApplication>

namespace remicon {

// Members are initialised in the order of the header, not of this list. `m_refresh` must stay
// declared before `m_footer`, which is given a reference to it.
StatusForm::StatusForm(Station& station)
    : MainFormBase(station), m_refresh(new RefreshTimer(station, this)),
      m_date(new DateNavigator(station, "Command8", "Command7", 184)), m_plan_work(new PlanWork(station, *this)),
      m_plans(new OfficePlanGrid(station)), m_tickets(new PlanTicketsGrid(station)),
      m_vehicles(new VehiclePanel(station)), m_footer(new Footer(station, *m_refresh)) {
    setWindowTitle("레미콘 출하 현황");
    set_bold(m_message_line);
    QWidget* top = top_line();
    Down({top, plan_line(), grow(m_plans, 3), Across{m_figures, stretch(), shipper_box()},
          grow(Across{grow(m_tickets, 3), grow(m_vehicles->place())}, 2),
          Across{new QLabel("메세지"), m_message_line,
                 new NoticeLine(station.notices, m_message_line->sizeHint().height()), m_status_line,
                 (new TextBox("text33", 60))->display()->wide(34)},
          m_footer},
         5)
        .fill(this, 6);
    m_plan_work->float_panel(this, m_plans);
    m_plan_work->float_order_panel(this, m_plans);
    m_vehicles->float_over(this);
    add_start_cover(top);

    m_plans->cell_moved.on(this, [this] { m_tickets->list_selected_plan(); });
    m_plans->says.on(this, [this](const QString& text) { show_plan_message(text); });
    m_refresh->due.on(this, [this] { refresh_by_timer(); });
    m_date->date_changed.on(this, [this] {
        m_date->set_mode(m_plan_work->is_on() ? "예정작업중" : "자료 보기");
        refresh();
    });
}

QWidget* StatusForm::top_line() {
    auto* menu = new OfficeMenu(m_station, *m_refresh, *m_footer->timer);
    auto* past_dates = new Button("Command2", "지난일자 출하확인 ");
    auto* refresh_button = new Button("cmdRefresh", "새로고침");
    auto* quit = Button::with_icon("Command12", "quit", "나가기");
    past_dates->pushed.on(this, [menu] { menu->open_viewer(); });
    refresh_button->pushed.on(this, [this] { refresh(); });
    quit->pushed.on(this, [this] { ask_to_quit("레미콘 출하 현황 프로그램 1.0\n종료하시겠습니까?", Icon::Question); });
    return Across{Label::title("title", "레미콘 출하 현황"),
                  gap(10),
                  m_date,
                  gap(10),
                  menu,
                  past_dates,
                  refresh_button,
                  stretch(),
                  new ClockDisplay(m_station.clock),
                  quit}
        .panel();
}

QWidget* StatusForm::plan_line() {
    auto* heading = new Label("plans_title", "레미콘 예정현황");
    set_bold(heading, 14);
    set_text_colour(heading, colours::heading);
    auto* remove = new Button("Command1", "예정삭제");
    remove->pushed.on(this, [this] { m_plans->delete_current(); });
    QWidget* line = Across{heading, gap(20), m_plan_work, stretch(), remove}.panel();
    // Set only after the row has been built: in Qt, showing a widget that has no parent yet opens
    // it as a window of its own.
    remove->setVisible(m_station.settings.may_enter_plans());
    return line;
}

QWidget* StatusForm::shipper_box() {
    TextBox* shipper = (new TextBox("Text20", hoching::출하자))->bound_to(m_station.hoching);
    shipper->right_clicked.on(this, [this] { drv_chk(m_station); });
    QWidget* frame = framed({}, captioned("출하자", shipper), 4);
    frame->setObjectName("shipper");
    return frame;
}

// Lays a disabled button over the whole of `over`, since the overlay's function returns the place
// unchanged. The footer timer's first tick hides it; later ticks find it hidden already.
void StatusForm::add_start_cover(QWidget* over) {
    auto* cover = new Button("Command5", "즐거운 하루의 시작");
    cover->setEnabled(false);
    cover->setAutoFillBackground(true);
    set_bold(cover, 16);
    new Overlay(cover, this, over, [](QRect place) { return place; });
    m_footer->timer->ticked.on(cover, [cover] { cover->hide(); });
}

void StatusForm::init() {
    m_station.user.attempt([this] { m_plans->init(); });
    recount();
    focus(m_tickets);
}

void StatusForm::show_figures() {
    m_station.chul_yejung.requery();
    m_tickets->거래처별출하현황();
    m_figures->show_figures(DayFigures::of(m_station.chul_yejung, m_station.chul_song));
}

// Leaves the vehicles and `m_counted_up_to` untouched, so a new ticket number still makes the next
// timer run do a full `recount`.
void StatusForm::tot_yejung() {
    show_figures();
    focus(m_tickets);
}

void StatusForm::recount() {
    show_figures();
    // Stored only when the vehicles could be rebuilt. If the number rises from 41 to 43 and the
    // rebuild fails, 41 is kept, and the next timer run sees 43 and tries again.
    const int highest = m_station.chul_song.highest(songjang::CONO);
    if (m_station.user.attempt([this] { rebuild_vehicles(); }))
        m_counted_up_to = highest;
}

void StatusForm::refresh() {
    m_plans->init();
    recount();
    focus(m_plans);
}

void StatusForm::refresh_by_timer() {
    m_plans->init();
    m_tickets->거래처별출하현황();
    // Compared with `!=` rather than `>`, so a highest number that has gone down leads to a
    // recount too.
    if (m_station.chul_song.highest(songjang::CONO) != m_counted_up_to)
        recount();
    // Leaving a box would store what is only half typed.
    const bool typing = dynamic_cast<TextBox*>(QApplication::focusWidget());
    // The focus is moved only if the operator is idle in this very window. `isEnabled()` is false
    // while the report screen is open, and an open menu would be disturbed by the move.
    if (QApplication::activeWindow() == window() && isEnabled() && !typing && !QApplication::activePopupWidget())
        focus(m_tickets);
}

void StatusForm::plan_work_switched(bool on) {
    m_refresh->set_plan_work(on);
    m_date->set_mode(on ? "예정작업중" : "자료보기");
    if (!on)
        m_plans->init();
}

void StatusForm::show_message(const QString& text) {
    m_status_line->set_string(text);
}

void StatusForm::show_plan_message(const QString& text) {
    m_message_line->set_string(text);
}

void StatusForm::show_print_message(const QString& text) {
    m_figures->show_note(text);
}

void StatusForm::focus_plans() {
    m_plans->set_current_column(OfficePlanGrid::Customer);
    focus(m_plans);
}

void StatusForm::rebuild_vehicles() {
    m_vehicles->init();
}

void StatusForm::show_first_vehicle() {
    m_vehicles->show_first();
}

void StatusForm::escape() {
    ask_to_quit(" 종료하시겠습니까?", Icon::Question);
}

} // namespace remicon
