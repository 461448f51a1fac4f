/*
 * Shows one day's figures per vehicle in a grid, with a footer of total boxes kept under their
 * columns. load fetches the rows and refreshes the totals; resizing a column or showing the grid
 * puts the boxes back in place. Only the code and name columns can be sorted by, and the sorted
 * one is marked. The panel can be dragged with the left mouse button, comes to the front when the
 * current cell moves, and reports a right-clicked vehicle code to its host.
 */
#include "vehicles/ui/statistics_panel.h"

#include "frame/ui/cell_overlays.h"
#include "frame/ui/packed_grid.h"
#include "platform/forms/layout.h"
#include "vehicles/statistics.h"

#include <QHeaderView>

namespace remicon {
namespace {

using namespace myResult2;

// Columns 0 and 1 hold the code and the name. Those from here on are summed in the footer, so a
// new text column must go before this index and the index be raised.
constexpr int first_figure = 2;

std::vector<GridColumn> columns() {
    const auto volume = [](const char* caption, const Amount& field, const char* mask = "999.99") {
        return GridColumn(caption, field, mask).wide(70);
    };
    const auto trips = [](const char* caption, const Number& field) { return GridColumn(caption, field, "999"); };
    return {GridColumn{"코드", CNO, "9999"}.centred(),
            GridColumn{"기사명", NAME}.wide(60),
            volume("출 하 량", 출하량),
            trips("회전수", 회전수),
            volume("회차량", 회차량),
            trips("회차수", 회차수),
            volume("총 출하량", 총출하량),
            trips("총회전수", 총회전수),
            volume("삭제량", 삭제량),
            trips("삭제수", 삭제수),
            volume("월 출하량", 월_출하량, "9999.99"),
            trips("월회전수", 월_회전수),
            trips("Km이상", 일Km이상),
            trips("월Km이상", 월Km이상),
            trips("일물차", 일물차),
            trips("월물차", 월물차)};
}

} // namespace

StatisticsPanel::StatisticsPanel(Station& station, QWidget* host)
    : QWidget(host), m_station(station), m_myResult2(structure(), {CNO, NAME}) {
    setObjectName("_grid_car1");
    setAutoFillBackground(true);
    Down({grow(m_list), m_footer}, 2).fill(this, 3);
    m_footer->setFixedHeight(24);
    m_list->setToolTip("헤더를 클릭하면 그 순으로 정렬됩니다.");
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->show_record_marker();
    m_list->set_row_colour(gold_among_blue);
    m_list->bind(m_myResult2, columns());
    // The marked column is read when a cell is drawn, so a later change of order needs no new
    // style.
    new CellStyle(m_list, [this](QStyleOptionViewItem& cell, const QModelIndex& index) {
        cell.font.setBold(index.column() == m_marked_column);
    });

    m_caption->setParent(m_footer);
    m_caption->set_string("합   계");
    m_caption->setAlignment(Qt::AlignCenter);
    // Each total takes its field from the grid column, so box and column cannot drift apart. A
    // field with decimals gets the volume mask, the others the count mask.
    for (int column = first_figure; column < m_list->column_count(); ++column) {
        const Field& field = m_list->column(column).field;
        m_totals[column] = (new TextBox(field.name(), field, field.decimals() ? "99,999.99" : "9999"))->display();
        m_totals[column]->setParent(m_footer);
    }
    show_totals();

    m_list->viewport()->installEventFilter(this);
    connect(m_list->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { place_totals(); });
    m_list->header_clicked.on(this, [this](int column) { order_by(column); });
    m_list->double_clicked.on(this, [this](int) { load(m_day); });
    m_list->cell_moved.on(this, [this] { raise(); });
    m_list->right_clicked.on(this, [this](int column) {
        if (column == 0)
            tickets_wanted.raise((*m_myResult2.current())[CNO]);
    });
}

// The day is kept before anything can fail, so a double click on the list repeats the same
// request. The totals are refreshed twice: once for the emptied list and once for the loaded one.
void StatisticsPanel::load(QDate day) {
    m_day = day;
    m_myResult2.load({}); // If the server fails, the last day's figures must not pass for this one's.
    show_totals();
    m_myResult2.load(vehicle_statistics(m_station.nhnd, day));
    show_totals();
}

void StatisticsPanel::show_totals() {
    for (const auto& [column, box] : m_totals)
        box->set_number(m_myResult2.sum(m_list->column(column).field));
}

void StatisticsPanel::place_totals() {
    // Column positions count from the viewport, the footer boxes from the footer, so the
    // viewport's offset in the grid is added. With an offset of 20 and first columns of 50 and 60,
    // the caption is 130 wide and the first total starts at 130.
    const auto left_of = [this](int column) {
        return m_list->viewport()->x() + m_list->columnViewportPosition(column);
    };
    const auto place = [](TextBox* box, int left, int width) {
        box->setFixedWidth(std::max(width, 0));
        box->move(left, 0);
    };
    place(m_caption, 0, left_of(first_figure));
    for (const auto& [column, box] : m_totals)
        place(box, left_of(column), m_list->columnWidth(column));
}

void StatisticsPanel::order_by(int column) {
    if (column >= first_figure)
        return;
    m_marked_column = column;
    m_myResult2.set_order({m_list->column(column).field});
    mark_column(*m_list, column);
    // With just two sortable columns, 1 - column is the other one: 0 gives 1 and 1 gives 0.
    mark_column(*m_list, 1 - column, false);
}

// Global coordinates are used because the panel moves under the mouse, which would shift local
// ones. A drag from (100, 100) to (110, 95) moves it by 10 and -5.
bool StatisticsPanel::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Show)
        place_totals();
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint point = mouse->globalPosition().toPoint();
    if (event->type() == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton))
        move(pos() + point - m_old_point);
    // Updated on each press and move, so the next step measures only the distance since this one.
    // Returning false leaves the clicks to the grid.
    m_old_point = point;
    return false;
}

} // namespace remicon
