#include "platform/forms/grid.h"

#include "platform/base/guard.h"
#include "platform/forms/grid_model.h"
#include "platform/forms/look.h"
#include "platform/forms/messages.h"
#include "platform/forms/text_box.h"
#include "platform/forms/whole_text.h"
#include "platform/text/codepage.h"

#include <QApplication>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>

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

    const auto relay = [this](const Event<int>& event) {
        return [this, &event](int index) { guard(this, [&] { commit() ? event.raise(index) : void(); }); };
    };
    connect(header, &QHeaderView::sectionClicked, this, relay(header_clicked));
    connect(header, &QHeaderView::sectionDoubleClicked, this, relay(header_double_clicked));
    connect(header, &QHeaderView::sectionResized, this, [this](int index, int, int width) {
        if (!m_fitting && index < column_count()) { // The operator's own width stays.
            m_model->columns[index].width = width;
            m_model->columns[index].stretches = false;
        }
    });
    connect(verticalHeader(), &QHeaderView::sectionClicked, this,
            [this](int row) { guard(this, [&] { toggle_deletion_mark(row); }); });
}

void Grid::bind(Cursor& cursor, std::vector<GridColumn> columns) {
    drop_edit();
    const QScopedValueRollback fitting(m_fitting, true), following(m_following, true);
    m_binding = std::make_unique<QObject>();
    m_model->cursor = &cursor;
    m_model->set_columns(std::move(columns));
    m_model->current_column = std::max(0, stop_from(-1, +1));
    cursor.changed.on(m_binding.get(), [this] { follow_cursor(false); });
    cursor.moved.on(m_binding.get(), [this] { follow_cursor(true); });
    fit_columns();
    follow_cursor(true);
}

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
    const bool was_in_sight = viewport()->rect().intersects(visualRect(currentIndex()));
    m_model->reload();
    const QModelIndex index = m_model->index(rows() ? rows()->position() : -1, current_column());
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    setAttribute(Qt::WA_InputMethodEnabled, index.isValid() && column(index.column()).is_editable);
    if (index.isValid() && (scroll || was_in_sight)) {
        executeDelayedItemsLayout();
        updateGeometries();
        scrollTo(index);
    }
    verticalHeader()->viewport()->update();
    place_editor();
}

int Grid::natural_width(const GridColumn& column) const {
    if (column.width >= 0)
        return column.width;
    const int places = !column.mask.is_empty()                 ? byte_width(column.mask.pattern())
                       : column.field.type() == Type::Date     ? 10
                       : column.field.type() == Type::DateTime ? 19
                       : column.field.type() == Type::Memo     ? 24
                                                               : std::min(column.field.width(), 20);
    return std::max(fontMetrics().horizontalAdvance(u'0') * places + 10,
                    horizontalHeader()->fontMetrics().horizontalAdvance(column.caption) + 12);
}

void Grid::keep_column_widths() {
    m_keeps_widths = true;
    fit_columns();
}

void Grid::fit_columns() {
    const QScopedValueRollback fitting(m_fitting, true);
    const auto is_shown = [&](const GridColumn& each) { return natural_width(each) > 1; };
    const bool any_stretches =
        std::ranges::any_of(m_model->columns, [&](auto& c) { return c.stretches && is_shown(c); });
    const auto shares = [&](const GridColumn& each) {
        return !m_keeps_widths && is_shown(each) && (each.stretches || !any_stretches);
    };

    int spare = viewport()->width(), sharing = 0;
    for (const GridColumn& each : m_model->columns) {
        spare -= natural_width(each);
        sharing += shares(each) ? natural_width(each) : 0;
    }
    // Stretching columns also give way, down to two thirds, before a scroll bar has to appear.
    spare = std::max(spare, any_stretches ? -sharing / 3 : 0);
    for (int index = 0; const GridColumn& each : m_model->columns) {
        const int natural = natural_width(each), extra = shares(each) ? spare * natural / sharing : 0;
        spare -= extra;
        sharing -= shares(each) ? natural : 0;
        horizontalHeader()->setSectionResizeMode(index, each.resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
        setColumnHidden(index, natural == 0);
        setColumnWidth(index++, natural + extra);
    }
}

int Grid::stop_from(int index, int step) const {
    for (index += step; index >= 0 && index < column_count(); index += step)
        if (column(index).is_stop && natural_width(column(index)) > 1)
            return index;
    return -1;
}

bool Grid::navigate(KeyPress& press) {
    if (!rows() || rows()->empty())
        return false;
    const int row = rows()->position(), at = current_column(), last = rows()->size() - 1;
    const int page = std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize() - 1);
    const auto go = [&](int to_row, int to_column) {
        operator_goes_to(std::clamp(to_row, 0, last), to_column < 0 ? at : to_column);
        return true;
    };
    if (press.take(Qt::Key_Up))
        return go(row - 1, at);
    if (press.take(Qt::Key_Down))
        return go(row + 1, at);
    if (press.take(Qt::Key_PageUp))
        return go(row - page, at);
    if (press.take(Qt::Key_PageDown))
        return go(row + page, at);
    if (press.take(Qt::Key_Home, Qt::ControlModifier))
        return go(0, at);
    if (press.take(Qt::Key_End, Qt::ControlModifier))
        return go(last, at);
    if (press.take(Qt::Key_Return))
        return go(row, stop_from(at, +1));
    if (m_editor)
        return false; // The remaining keys move within its text.
    if (press.take(Qt::Key_Right))
        return go(row, stop_from(at, +1));
    if (press.take(Qt::Key_Left))
        return go(row, stop_from(at, -1));
    if (press.take(Qt::Key_Home))
        return go(row, stop_from(-1, +1));
    return press.take(Qt::Key_End) && go(row, stop_from(column_count(), -1));
}

void Grid::operator_goes_to(int row, int column) {
    const bool other_row = row != rows()->position();
    if (!other_row && column == current_column()) {
        commit();
        return;
    }
    // Storing the edit may re-order the list, or open a dialog while a report changes it.
    const Key target = rows()->key_of(rows()->at(row));
    if (!leave() || !rows())
        return;
    m_model->current_column = column;
    const bool in_place = row < rows()->size() && rows()->key_of(rows()->at(row)) == target; // Keys may repeat.
    const bool moved =
        !other_row || guard(this, [&] { in_place ? rows()->go(row) : void(rows()->locate_key(target)); });
    follow_cursor(true);
    if (moved)
        guard(this, [this] { cell_moved.raise(); });
}

void Grid::enter() {
    guard(this, [this] { entered.raise(); });
}

bool Grid::leave() {
    if (!commit())
        return false;
    if (rows() && rows()->position() >= 0)
        guard(this, [this] { cell_left.raise(current_column()); });
    return true;
}

TextBox* Grid::open_editor() {
    const std::optional<Row> row = rows() ? rows()->current() : std::nullopt;
    if (m_editor || !row || column_count() == 0 || !column(current_column()).is_editable)
        return m_editor;
    const GridColumn& edited = column(current_column());
    m_edited_key = rows()->key_of(*row);
    m_editor = new TextBox("text1", edited.field, edited.mask);
    m_editor->setParent(viewport());
    m_editor->setFocusPolicy(Qt::ClickFocus);
    m_editor->set_value(edited.value(*row));
    if (edited.cell_background.isValid())
        m_editor->coloured(edited.cell_background, edited.cell_background);
    m_editor->key_pressed.on(this, [this](KeyPress& press) { editor_key(press); });
    m_editor->double_clicked.on(this, [this] { double_clicked.raise(current_column()); });
    place_editor();
    m_editor->show();
    m_editor->setFocus();
    m_editor->selectAll();
    return m_editor;
}

void Grid::editor_key(KeyPress& press) {
    if (press.take(Qt::Key_Escape))
        return drop_edit();
    if (press.key != Qt::Key_Delete)
        key_pressed.raise(press);
    navigate(press);
}

void Grid::place_editor() {
    if (!m_editor || !rows())
        return;
    // The program may have made another row current; the box stays over the row that it will change.
    const auto is_edited = [&](int row) { return rows()->key_of(rows()->at(row)) == m_edited_key; };
    int row = rows()->position();
    if (row < 0 || !is_edited(row))
        for (int each = 0; each < rows()->size(); ++each)
            row = is_edited(each) ? each : row;
    m_editor->setGeometry(visualRect(m_model->index(row, current_column())).adjusted(-1, -1, 1, 1));
}

void Grid::drop_edit() {
    if (const QPointer<TextBox> editor = std::exchange(m_editor, nullptr)) {
        if (window()->focusWidget() == editor)
            setFocus();
        editor->hide();
        editor->deleteLater();
    }
}

bool Grid::commit() {
    if (!m_editor)
        return true;
    const int index = current_column();
    const GridColumn edited = column(index);
    if (m_editor->is_edited() && !edited.field.parse(m_editor->displayText())) {
        tell(this, "입력한 값이 올바르지 않습니다: " + m_editor->displayText(), "확인", Icon::Warning);
        return false;
    }
    const std::optional<Value> typed = m_editor->is_edited() ? std::optional(m_editor->value()) : std::nullopt;
    drop_edit();
    return !typed || guard(this, [&] {
        const std::optional<Row> row = rows() ? rows()->find_key(m_edited_key) : std::nullopt;
        if (!row)
            throw Error(Error::RowGone, "고치려는 자료가 지워졌습니다.", edited.caption + " 저장");
        CellEdit edit{index, *row, *row};
        edit.after.set_value(edited.field, *typed);
        cell_edited.raise(edit);
        if (!edit.handled)
            rows()->update(edit.before, edit.after);
    });
}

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

void Grid::keyPressEvent(QKeyEvent* event) {
    if (m_editor) // Its box has had the key and passed it up.
        return event->ignore();
    KeyPress press(*event);
    if (!guard(this, [&] { key_pressed.raise(press); }) || press.taken || navigate(press))
        return;
    const bool typing = !press.text.isEmpty() && (press.text[0].isPrint() || press.key == Qt::Key_Backspace);
    if (TextBox* editor = typing ? open_editor() : nullptr) {
        if (press.key == Qt::Key_Backspace)
            editor->end(false);
        static_cast<QObject*>(editor)->event(event);
    } else {
        event->ignore();
    }
}

void Grid::inputMethodEvent(QInputMethodEvent* event) {
    const bool typing = !event->commitString().isEmpty() || !event->preeditString().isEmpty();
    if (TextBox* editor = typing ? open_editor() : nullptr)
        static_cast<QObject*>(editor)->event(event);
}

bool Grid::focusNextPrevChild(bool next) {
    if (!isVisible() || !isEnabled())
        return QWidget::focusNextPrevChild(next);
    focus_neighbour(this, next);
    return true;
}

void Grid::mousePressEvent(QMouseEvent* event) {
    if (const QModelIndex index = indexAt(event->position().toPoint()); index.isValid() && rows())
        operator_goes_to(index.row(), index.column());
}

void Grid::mouseMoveEvent(QMouseEvent*) {} // Dragging selects nothing.

void Grid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        guard(this, [&] { right_clicked.raise(indexAt(event->position().toPoint()).column()); });
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || event->button() != Qt::LeftButton)
        return;
    operator_goes_to(index.row(), index.column());
    guard(this, [&] { double_clicked.raise(index.column()); });
}

void Grid::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Keyboard)
        guard(this, [this] { right_clicked.raise(current_column()); });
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

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // An accessibility or automation tool has moved the cell for the operator.
    if (!m_following && current.isValid() && rows())
        operator_goes_to(current.row(), current.column());
}

} // namespace remicon
