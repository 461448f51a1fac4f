/*
 * Keeps a table view in step with a cursor. `bind` gives the model its cursor and columns and
 * subscribes to the cursor's events; these end in `follow_cursor`, which reloads the model, moves
 * Qt's current index and puts the edit box back over its cell. The position belongs to the cursor
 * and the current column to the model, so Qt's index is a mere copy. `m_following` and `m_fitting`
 * tell changes made by this code from those made by the operator.
 */
#include "platform/forms/grid.h"

#include "platform/base/guard.h"
#include "platform/forms/grid_model.h"
#include "platform/forms/look.h"
#include "platform/forms/text_box.h"
#include "platform/forms/whole_text.h"

#include <QHeaderView>
#include <QScopedValueRollback>

namespace remicon {

Grid::Grid(const QString& name) : m_model(new GridModel(this)) {
    setObjectName(name);
    setModel(m_model);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(ScrollPerPixel);
    set_row_colour([](const Row&, bool current) { return current ? colours::cyan : QColor(); });
    setItemDelegate(new WholeTextCells(this, [this](int index) { return column(index).shows_whole; }));

    QHeaderView* header = horizontalHeader();
    // Qt's default minimum would widen a hairline column of width 1.
    header->setMinimumSectionSize(1);
    header->setHighlightSections(false);
    header->setFixedHeight(25);
    set_bold(header);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(21);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setFixedWidth(23);
    verticalHeader()->hide();
    for (QHeaderView* each : {header, verticalHeader()}) { // A header click would move the current cell.
        disconnect(each, &QHeaderView::sectionPressed, this, nullptr);
        disconnect(each, &QHeaderView::sectionEntered, this, nullptr);
    }

    // Makes a header slot that stores the open edit first; if the edit is refused, the event is
    // not raised. The captured reference is to a member of this grid, so it lives as long as the
    // slot.
    const auto relay = [this](const Event<int>& event) {
        return [this, &event](int index) { guard(this, [&] { commit() ? event.raise(index) : void(); }); };
    };
    connect(header, &QHeaderView::sectionClicked, this, relay(header_clicked));
    connect(header, &QHeaderView::sectionDoubleClicked, this, relay(header_double_clicked));
    // Dragging a stretching column from 120 to 150 leaves width 150 and no stretching in the
    // model, so the next fit has the operator's width to go by.
    connect(header, &QHeaderView::sectionResized, this, [this](int index, int, int width) {
        if (!m_fitting && index < column_count()) { // The operator's own width stays.
            m_model->columns[index].width = width;
            m_model->columns[index].stretches = false;
        }
    });
    connect(verticalHeader(), &QHeaderView::sectionClicked, this,
            [this](int row) { guard(this, [&] { toggle_deletion_mark(row); }); });
}

// An open edit is dropped, not stored. Both flags are up because the model reset and the fitting
// resize sections and move Qt's index, which must not count as the operator's doing. The columns
// go in before the first stop is looked for; when there is none, -1 becomes column 0.
void Grid::bind(Cursor& cursor, std::vector<GridColumn> columns) {
    drop_edit();
    const QScopedValueRollback fitting(m_fitting, true), following(m_following, true);
    m_binding = std::make_unique<QObject>();
    m_model->cursor = &cursor;
    m_model->set_columns(std::move(columns));
    m_model->current_column = std::max(0, stop_from(-1, +1));
    // A change of content scrolls only if the current cell was in sight, a move scrolls
    // regardless.
    cursor.changed.on(m_binding.get(), [this] { follow_cursor(false); });
    cursor.moved.on(m_binding.get(), [this] { follow_cursor(true); });
    fit_columns();
    follow_cursor(true);
}

// The handlers go before the cursor does; `follow_cursor` then finds no rows and empties the view.
void Grid::unbind() {
    drop_edit();
    m_binding.reset();
    m_model->cursor = nullptr;
    follow_cursor(false);
}

Cursor* Grid::rows() const {
    return m_model->cursor;
}

int Grid::column_count() const {
    return m_model->columnCount();
}

const GridColumn& Grid::column(int index) const {
    return m_model->columns.at(index);
}

void Grid::change_column(int index, const std::function<void(GridColumn&)>& change) {
    change(m_model->columns.at(index));
    fit_columns();
    horizontalHeader()->viewport()->update();
    viewport()->update();
}

void Grid::set_row_colour(std::function<QColor(const Row&, bool)> colour) {
    m_model->row_colour = std::move(colour);
    viewport()->update();
}

void Grid::show_record_marker() {
    m_record_marker = true;
    verticalHeader()->show();
}

void Grid::show_row_numbers() {
    m_model->row_numbers = true;
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    show_record_marker();
}

// Hiding the marks keeps the margin if the record marker or the row numbers still need it.
void Grid::show_deletion_marks(bool shown) {
    m_model->deletion_marks = shown;
    verticalHeader()->setVisible(shown || m_record_marker);
}

bool Grid::has_deletion_marks() const {
    return m_model->deletion_marks;
}

int Grid::current_column() const {
    return m_model->current_column;
}

// `commit` stores into the current column, so it has to run before the index changes. A refused
// edit keeps the old column.
void Grid::set_current_column(int index) {
    if (index != current_column() && !commit())
        return;
    m_model->current_column = index;
    follow_cursor(true);
}

QString Grid::cell_text() const {
    return m_editor ? m_editor->string() : currentIndex().data().toString();
}

void Grid::follow_cursor(bool scroll) {
    const QScopedValueRollback following(m_following, true);
    // Measured before the reload shifts anything: if the operator has scrolled away from the
    // current row, a mere refresh must not pull the view back.
    const bool was_in_sight = viewport()->rect().intersects(visualRect(currentIndex()));
    m_model->reload();
    // Without a cursor the row is -1, which gives an invalid index and so no current cell.
    const QModelIndex index = m_model->index(rows() ? rows()->position() : -1, current_column());
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    setAttribute(Qt::WA_InputMethodEnabled, index.isValid() && column(index.column()).is_editable);
    if (index.isValid() && (scroll || was_in_sight)) {
        // Rows just inserted are not laid out yet; without these two calls `scrollTo` would work
        // with the old scroll range.
        executeDelayedItemsLayout();
        updateGeometries();
        scrollTo(index);
    }
    verticalHeader()->viewport()->update();
    place_editor();
}

void Grid::enter() {
    guard(this, [this] { entered.raise(); });
}

// The edit is stored before `cell_left` is raised. An error in a handler is not passed on, so a
// refused edit alone holds the operator back. `rows()` is tested after `commit`, whose handlers
// may unbind the grid.
bool Grid::leave() {
    if (!commit())
        return false;
    if (rows() && rows()->position() >= 0)
        guard(this, [this] { cell_left.raise(current_column()); });
    return true;
}

// The size is read after `commit`, which may shorten the list. An unmarked row goes to `remove`; a
// marked one is updated with a copy whose mark is cleared.
void Grid::toggle_deletion_mark(int row) {
    if (!m_model->deletion_marks || !commit() || row >= rows()->size())
        return;
    const Row marked = rows()->at(row);
    if (!marked.deleted)
        return rows()->remove(marked);
    Row recalled = marked;
    recalled.deleted = false;
    rows()->update(marked, recalled);
}

void Grid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event); // QTableView would make the first row current.
    viewport()->update();
    if (m_editor)
        m_editor->setFocus();
}

void Grid::resizeEvent(QResizeEvent* event) {
    fit_columns();
    QTableView::resizeEvent(event);
    // A lower grid could push the current row out of sight; a change of width alone leaves the
    // scroll position.
    if (event->oldSize().height() != event->size().height() && currentIndex().isValid())
        scrollTo(currentIndex());
}

void Grid::updateGeometries() {
    QTableView::updateGeometries();
    place_editor();
}

void Grid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    place_editor();
}

} // namespace remicon
