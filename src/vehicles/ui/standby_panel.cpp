/*
 * Shows the working day's waiting trucks in standby order, with their count and the start car. The
 * view selects the day's rows and a filter keeps those with the waiting status. Selecting or
 * clicking a row copies its number to the start car box, which can then be used to rotate the line
 * or to open the standby form. Rotating and stamping a change both make the host run its standby
 * timer.
 */
#include "vehicles/ui/standby_panel.h"

#include "platform/forms/browse_window.h"
#include "platform/forms/layout.h"
#include "platform/forms/look.h"
#include "vehicles/ui/standby_form.h"
#include "vehicles/ui/truck_screens.h"

namespace remicon {
namespace {

using namespace car_work;

constexpr int enlargement = 350;

} // namespace

// The date is supplied by a function and not as a fixed value, so the view can ask for the
// station's current working day.
StandbyPanel::StandbyPanel(Station& station, StandbyHost& host)
    : m_station(station), m_host(host),
      m_c_TCarWork(station.truck_views, table(),
                   {"plandate = ?", [&station] { return Parameters{plan_date(station.yydate)}; }}) {
    setObjectName("car_standby1");
    setAutoFillBackground(true);
    auto* title = new Label("Label10", "대기 차량");
    auto* rotate = new Button("cmd시작차량정렬", "시작차량정렬");
    set_bold(title);
    set_text_colour(title, colours::heading);
    const Down content{Across{title, stretch(), m_count}, grow(m_list),
                       Across{m_start_car, rotate, stretch(), m_enlarge}};
    Item(framed({}, content, 5)).fill(this, 0);
    resize(270, 260);
    m_count->set_string("0 대");
    m_enlarge->setToolTip("자료를 많이 보이게함");

    m_c_TCarWork.set_filter([](const Row& row) { return row[carstatus].trimmed() == truck_status::waiting; });
    m_c_TCarWork.set_order({standbyorder, tagtime});
    // The month column adds the day's trips to the stored month total: 120 and 5 show as 125.
    m_list->bind(m_c_TCarWork, {GridColumn{"차번", carno, "9999"}.centred(),
                                GridColumn{"월계", monthtotal, "9999",
                                           [](const Row& row) { return Decimal(row[monthtotal] + row[daytotal]); }},
                                GridColumn{"순번", standbyorder, "999"}.editable(),
                                GridColumn{"시간", tagtime}.centred().editable()});

    m_list->viewport()->installEventFilter(this);
    m_list->cell_moved.on(this, [this] { afterrowcolchange(); });
    m_list->right_clicked.on(this, [this](int) { browse(); });
    title->double_clicked.on(this, [this] { stamp(); });
    m_count->double_clicked.on(this, [this] { stamp(); });
    m_enlarge->pushed.on(this, [this] { toggle_size(); });
    m_start_car->clicked.on(this, [this] { StandbyForm(m_station, m_host, this, m_start_car->string()).run(); });
    rotate->pushed.on(this, [this] {
        if (rotate_to_start_car(m_station, m_start_car->string()))
            m_host.run_standby_timer();
    });
}

void StandbyPanel::init() {
    init_list();
    if (const std::optional<QString> start_car = read_start_car(m_station))
        m_start_car->set_string(*start_car);
}

// The busy caption lasts as long as this scope, so it covers both the reread and the move to the
// first row.
void StandbyPanel::init_list() {
    const BusyCaption busy(m_station.user, "차량대기 정리중...");
    requery();
    m_c_TCarWork.go_first();
}

void StandbyPanel::show_row() {
    requery();
    afterrowcolchange();
}

// The count is taken after the reread, so it always matches the rows just fetched.
void StandbyPanel::requery() {
    open_truck_views(m_station);
    m_c_TCarWork.requery();
    m_count->set_string(truck_count_text(m_c_TCarWork.size()));
}

void StandbyPanel::afterrowcolchange() {
    if (const std::optional<Row> row = m_c_TCarWork.current())
        m_start_car->set_string((*row)[carno]);
}

bool StandbyPanel::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) // A click on the cell that is current already is no move.
        afterrowcolchange();
    // The event is only observed; returning false lets the list handle the click as usual.
    return false;
}

void StandbyPanel::stamp() {
    stamp_change(m_station);
    m_host.run_standby_timer();
    m_host.enable_standby_timer(true);
}

// Uses a separate view without the day condition and the waiting filter, so every row can be
// browsed while the panel's own view keeps both. The line is read again afterwards because rows
// may have been edited.
void StandbyPanel::browse() {
    View every_day(open_truck_views(m_station), table());
    every_day.requery();
    BrowseWindow(this, every_day, "c_TCarWork").run();
    init_list();
}

// Raised first, because the taller panel overlaps its neighbours. The flag flips before the
// resize, so the sign follows the new state: from 260 the height goes to 610 and back to 260.
void StandbyPanel::toggle_size() {
    requery();
    raise();
    m_enlarged = !m_enlarged;
    resize(width(), height() + (m_enlarged ? enlargement : -enlargement));
    m_enlarge->setText(m_enlarged ? "축소" : "확대");
}

void 대기차량작업(Station& station) {
    station.user.set_caption("대기차량 작업중 입니다.");
    station.user.tell("통과");
}

} // namespace remicon
