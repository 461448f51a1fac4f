/*
 * Shows a finished day's plans above its tickets, with sums between them and truck statistics
 * below. Leaving the date box loads the day into PastDayTables; entering a plan row then lists
 * tickets according to the mode held in that row's PRT, and the statistics panel can ask for one
 * truck's tickets instead. Each of these listings goes through list_tickets(), which refills
 * IM_SONG1, fits the columns and renews the sums. The plan grid is added by a timer shortly after
 * opening, so code that may run earlier must not touch m_plans.
 */
#include "status/ui/past_day_review.h"

#include "frame/ui/modeless.h"
#include "platform/base/guard.h"
#include "platform/forms/layout.h"
#include "platform/forms/look.h"
#include "platform/forms/messages.h"
#include "schema/ticket_status.h"
#include "status/ui/def_grid.h"
#include "status/ui/past_day_layouts.h"
#include "status/ui/past_day_tables.h"
#include "vehicles/ui/statistics_panel.h"

#include <QColorDialog>
#include <QHeaderView>

namespace remicon {
namespace {

using namespace yejung;
using past_day::TicketLayout;

/// What a plan row lists; the row holds it in `PRT`.
enum ViewMode { AllTickets = 1, PlanTickets, PlanVehicles };

// Left edge of the placed parts, also passed to grid_ini() so that both grids start from the same
// edge.
constexpr int frames_left = 2;

// The colour rests on the stored JAN, which enter_plan() rewrites. A plan of 30 with 30 or 32
// shipped has JAN 0 or -2 and counts as done: green for a government customer, cyan for another.
QColor text_colour(const Row& plan) {
    const bool done = plan[JAN] <= 0;
    if (is_government(plan[SCODE]))
        return done ? Qt::green : Qt::yellow;
    return done ? Qt::cyan : Qt::white;
}

TextBox* volume_box(const QString& name) {
    return (new TextBox(name, Amount{"volume", 10, 2}, "9999.99"))->display()->wide(64);
}

TextBox* count_box(const QString& name) {
    return (new TextBox(name, Number{"trips", 6}, "9999"))->display()->wide(38);
}

/// The grids size their frames and the panel can be dragged, so the parts have places instead of a layout.
class PastDayReview : public Form {
public:
    PastDayReview(Station& station, QWidget* opener)
        : Form(opener, "o_chul1", "지난 출하"), m_station(station), m_tables(station.folder) {
        // Has to come first: lay_out_tickets() below needs the m_ticket_frame that is made here.
        lay_out();
        m_date->set_value(station.clock.today().addDays(-1));
        lay_out_tickets(TicketLayout::Full);
        tot_yejung();
        start_in(m_date);

        m_date->left.on(this, [this] { load_day(); });
        m_date->key_pressed.on(this, [this](KeyPress& press) {
            if (press.take(Qt::Key_Escape))
                accept();
        });
        // The panel may lie over the tickets, since load_day() raises it. Frame and grid are
        // siblings, so the frame is raised first and the grid after it; the other way round the
        // frame would cover the grid.
        m_tickets->cell_moved.on(this, [this] {
            m_ticket_frame->raise();
            m_tickets->raise();
        });
        m_tickets->header_clicked.on(this, [this](int column) {
            if (column == 0) {
                mark_column(*m_tickets, 0);
                m_tables.IM_SONG1.set_order({songjang::CONO});
            }
        });
        // The row's truck number is trimmed before comparing, so padding in the stored field does
        // not prevent a match. The filter ignores the selected plan and its mode.
        m_statistics->tickets_wanted.on(this, [this](const QString& truck) {
            list_tickets([&](const Row& row) { return row[songjang::CNO].trimmed() == truck; },
                         TicketLayout::OneVehicle);
        });
        m_opening->ticked.on(this, [this] { add_plan_grid(); });
        m_opening->start();
        // The timer stops before the tables close; a later tick would set up the plan grid on
        // closed tables.
        closed.on(this, [this] {
            m_opening->stop();
            m_tables.close();
        });
    }

protected:
    // A right click on the mode box lists the plan's tickets without changing the mode stored in
    // PRT. It acts on release and returns false, so the box still gets the event.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_modes)
            return Form::eventFilter(watched, event);
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            guard(this, [this] { list_plan(PlanTickets); });
        return false;
    }

private:
    void lay_out() {
        // Takes over the part as a child of the form and gives it a fixed place; the generic
        // parameter lets it return the part's own type for further use.
        const auto place = [this](QWidget* part, int top, int height, const QString& name = {}) {
            part->setParent(this);
            part->setGeometry(frames_left, top, 1012, height);
            if (!name.isEmpty())
                part->setObjectName(name);
            return part;
        };
        auto* close = new Button("Command2", "감 추 기");
        close->pushed.on(this, [this] { accept(); });
        close->setFocusPolicy(Qt::TabFocus); // A click must not read a day on its way out.
        place(Across{gap(4), Label::title("Label1", "지난 출하"), gap(16), labelled("읽어올 날자", m_date), stretch(),
                     close}
                  .panel(),
              1, 28);
        // Stays empty until add_plan_grid() has run.
        m_plan_frame = place(new QWidget, 29, 243, "Container1");
        const auto heading = [](const char* text) {
            auto* label = new Label({}, text);
            set_bold(label);
            return label;
        };
        place(Across{gap(4), heading("합계"), labelled("예정", m_planned), labelled("생산", m_shipped),
                     labelled("잔량", m_remaining), m_plan_trips, new Label({}, "차"), stretch(),
                     labelled("출하1", m_volume[0]), labelled("차1", m_trips[0]), labelled("출하2", m_volume[1]),
                     labelled("차2", m_trips[1]), heading("합계"), labelled("출하", m_both_volume), new Label({}, "m3"),
                     m_both_trips, new Label({}, "차")}
                  .panel(),
              273, 28);
        m_ticket_frame = place(new QWidget, 301, 190, "Container4");
        // The grid covers 304 to 488 inside the frame's 301 to 491, which leaves three units of
        // the frame visible above and below.
        place(m_tickets, 304, 184);
        m_tickets->setToolTip("헤더를 클릭하면 그 순으로 정렬됩니다.");
        place(m_statistics, 491, 196);
        // The box waits hidden until the plan grid takes it. Making it the form's child now means
        // it is destroyed with the form even if the timer never ticks.
        m_modes->hide();
        m_modes->setParent(this);
        // Qt chains only widgets of the same window, so this follows the placing. The plan grid
        // and its mode box are put in behind the date later.
        setTabOrder(m_date, m_tickets);
        setTabOrder(m_tickets, m_statistics->findChild<QTableView*>());
        setTabOrder(m_statistics->findChild<QTableView*>(), close);
        setFixedSize(1016, 690);
    }

    // Runs on the first tick and stops the timer at once, since another tick would build a second
    // plan grid.
    void add_plan_grid() {
        m_opening->stop();
        m_plans = _grid(this, "grid3", 32, 4, 237, 1020, m_modes);
        m_plans->horizontalHeader()->setFixedHeight(21);
        setTabOrder(m_date, m_plans);
        setTabOrder(m_plans, m_modes);
        const PackedColumns columns = past_day::plan_columns(m_station.config.company);
        grid_ini(*m_plans, m_tables.o_yejung, columns.entry_count(), *m_plan_frame, columns, frames_left);
        m_plans->change_column(columns.entry_count() - 1, [](GridColumn& mode) { mode.is_editable = false; });
        m_plans->set_row_colour(
            [](const Row&, bool current) { return current ? QColor(128, 0, 0) : QColor(128, 128, 128); });
        // Row colours give only the background; the text colour comes from the plan itself. An
        // index at or beyond the table's size keeps its colour and never reaches at().
        new CellStyle(m_plans, [this](QStyleOptionViewItem& cell, const QModelIndex& index) {
            if (index.row() < m_tables.o_yejung.size())
                cell.palette.setColor(QPalette::Text, text_colour(m_tables.o_yejung.at(index.row())));
        });
        // The handlers are connected below, so this move cannot run enter_plan() and list tickets
        // while the form is still opening.
        m_tables.o_yejung.go_last();

        m_plans->entered.on(this, [this] { enter_plan(); });
        m_plans->cell_moved.on(this, [this] { enter_plan(); });
        // The last column answers with the plan's tickets, whatever mode is stored; any other
        // column opens the colour choice.
        m_plans->right_clicked.on(this, [this](int column) {
            column == m_plans->column_count() - 1 ? list_plan(PlanTickets) : choose_background();
        });
        m_modes->installEventFilter(this);
        m_modes->chosen.on(this, [this] { store_mode(); });
        m_modes->left.on(this, [this] { enter_plan(); });
    }

    // An invalid date or today leaves the shown day untouched. Otherwise the tables are filled
    // first, because the layout, the sums and the statistics all follow from the new day.
    void load_day() {
        const QDate day = m_date->date();
        if (!day.isValid())
            return tell(this, "날짜가 올바르지 않습니다.", "날짜 확인", Icon::Stop);
        if (day == m_station.clock.today())
            return tell(this, "금일작업은 안됩니다", "날짜 확인", Icon::Stop);
        m_tables.read_day(day);
        m_tables.o_yejung.go_last();
        lay_out_tickets(TicketLayout::Full);
        tot_yejung();
        m_statistics->raise();
        m_statistics->load(day);
    }

    // Relies on there being a current plan, which read_day() provides for with a blank row on an
    // empty day. JAN is worked out again from YE and CH, so a plan of 30 with 24 shipped gets 6,
    // and text_colour() sees the new value.
    void enter_plan() {
        const Row plan = *m_tables.o_yejung.current();
        m_tables.o_yejung.update(plan, JAN, plan[YE] - plan[CH]);
        // PRT counts from 1 and the box from 0: PRT 2 selects index 1. Values outside 1 to 3
        // select nothing.
        m_modes->setCurrentIndex(plan[PRT] >= AllTickets && plan[PRT] <= PlanVehicles ? plan[PRT] - 1 : -1);
        list_plan(plan[PRT]);
    }

    // The choice is written to the work table only, so it lasts until a day is read again.
    void store_mode() {
        m_tables.o_yejung.update(*m_tables.o_yejung.current(), PRT, m_modes->currentIndex() + 1);
        list_plan(m_modes->currentIndex() + 1);
    }

    /// A day file holds the ticket layout in `PRT`, so 0 lists like 1.
    void list_plan(int mode) {
        // The code is read once and captured by value, so the filter does not depend on the cursor
        // while tickets are being read.
        const int plan = (*m_tables.o_yejung.current())[CODE];
        // Modes 0 and 1 take every ticket, 2 and 3 only those whose CODE equals the plan's. Any
        // other number lists nothing.
        const auto wanted = [=](const Row& ticket) {
            return mode == 0 || mode == AllTickets ||
                   ((mode == PlanTickets || mode == PlanVehicles) && ticket[CODE] == plan);
        };
        list_tickets(wanted, mode == PlanVehicles ? TicketLayout::Vehicles : TicketLayout::Full);
    }

    // An open edit is dropped first because the rows under it are about to be replaced. The day's
    // ticket file is read again on each call, so moving through the plans reads it each time.
    void list_tickets(const Predicate& wanted, TicketLayout layout) {
        m_tickets->drop_edit();
        m_tables.list_tickets(wanted);
        lay_out_tickets(layout);
        show_ticket_sums();
    }

    void lay_out_tickets(TicketLayout layout) {
        const PackedColumns columns = past_day::ticket_columns(layout);
        grid_ini(*m_tickets, m_tables.IM_SONG1, columns.entry_count(), *m_ticket_frame, columns, frames_left);
        if (layout == TicketLayout::Full)
            m_tickets->set_row_colour(
                [](const Row&, bool current) { return current ? colours::cyan : colours::white; });
        else
            m_tickets->set_row_colour(gold_among_blue);
        // One truck's tickets start at the first row; the other layouts start at the last.
        layout == TicketLayout::OneVehicle ? m_tables.IM_SONG1.go_first() : m_tables.IM_SONG1.go_last();
    }

    void tot_yejung() {
        const Cursor& plans = m_tables.o_yejung;
        m_planned->set_number(plans.sum(YE));
        m_shipped->set_number(plans.sum(CH));
        // Taken from the two sums and not from JAN, which enter_plan() brings up to date for one
        // plan at a time.
        m_remaining->set_number(plans.sum(YE) - plans.sum(CH));
        m_plan_trips->set_number(plans.sum(NUGE));
        show_ticket_sums();
    }

    // The sums cover the tickets listed now, not the whole day, so they change with the plan, the
    // mode or the truck. Units 1 and 2 go to array places 0 and 1.
    void show_ticket_sums() {
        for (const int unit : {1, 2}) {
            m_volume[unit - 1]->set_number(m_tables.volume(unit));
            m_trips[unit - 1]->set_number(m_tables.trips(unit));
        }
        m_both_volume->set_number(m_tables.volume(1) + m_tables.volume(2));
        m_both_trips->set_number(m_tables.trips(1) + m_tables.trips(2));
    }

    // Only the palette of this grid object changes, so the colour is gone when the form closes.
    void choose_background() {
        QPalette colours = m_plans->palette();
        QColorDialog dialog(colours.color(QPalette::Base), this);
        dialog.setObjectName("colour");
        if (run_modal(dialog) == Accepted) {
            colours.setColor(QPalette::Base, dialog.selectedColor());
            m_plans->setPalette(colours);
        }
    }

    // Members are initialised in this order, and the statistics panel below is built with
    // m_station, so m_station has to stay above it.
    Station& m_station;
    PastDayTables m_tables;
    Timer* m_opening = new Timer("Timer1", std::chrono::milliseconds(200), this);
    TextBox* m_date = new TextBox("text6", DATE);
    // Null until add_plan_grid() runs. load_day() may come earlier and works without it.
    Grid* m_plans = nullptr;
    Combo* m_modes = new Combo("CBOCLIENT", {"전체보기", "거래처별", "차량현황"});
    Grid* m_tickets = new Grid("grid1");
    QWidget *m_plan_frame = nullptr, *m_ticket_frame = nullptr;
    StatisticsPanel* m_statistics = new StatisticsPanel(m_station, this);
    TextBox *m_planned = volume_box("text1"), *m_shipped = volume_box("text2"), *m_remaining = volume_box("text3");
    TextBox* m_plan_trips = count_box("text4");
    std::array<TextBox*, 2> m_volume{volume_box("text5"), volume_box("text30")};
    std::array<TextBox*, 2> m_trips{count_box("text16"), count_box("text31")};
    TextBox *m_both_volume = volume_box("text7"), *m_both_trips = count_box("text8");
};

} // namespace

void open_past_day_review(Station& station, QWidget* opener) {
    open_over_main_form(station, std::make_unique<PastDayReview>(station, opener));
}

} // namespace remicon
