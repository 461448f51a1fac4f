/*
 * Turns keys and mouse clicks into moves of the cursor. `navigate` and the mouse handlers work out
 * a target cell and hand it to `operator_goes_to`, which stores the open edit, moves the cursor,
 * refreshes the view and then raises `cell_moved`. Keys that neither a handler nor `navigate`
 * takes may open the edit box.
 */
#include "platform/forms/grid.h"

#include "platform/base/guard.h"
#include "platform/forms/grid_model.h"
#include "platform/forms/text_box.h"

#include <QHeaderView>
#include <QMouseEvent>

// How the operator moves in a Grid, by keys and by the mouse.
namespace remicon {

// The step comes before the first test, so the start itself is left out: -1 with +1 finds the
// first stop, `column_count()` with -1 the last. With natural widths 80, 1 and 60, going right
// from column 0 gives 2. The result is -1 when no stop is left.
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
    // A viewport of 210 pixels with rows of 21 gives 10 - 1 = 9, so one row stays in sight from
    // page to page.
    const int page = std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize() - 1);
    // Clamps the row and replaces a column of -1 by the present one. Up in the first row therefore
    // ends at the same cell, which just stores the edit.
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
    // A refused edit stops the move here, before the column changes, and handlers may have unbound
    // the cursor.
    if (!leave() || !rows())
        return;
    m_model->current_column = column;
    // If storing moves the target from row 5 to row 4, row 5 no longer has its key and the row is
    // looked up by key. Otherwise the index is used, as a lookup could find another row with the
    // same key.
    const bool in_place = row < rows()->size() && rows()->key_of(rows()->at(row)) == target; // Keys may repeat.
    const bool moved =
        !other_row || guard(this, [&] { in_place ? rows()->go(row) : void(rows()->locate_key(target)); });
    follow_cursor(true);
    if (moved)
        guard(this, [this] { cell_moved.raise(); });
}

void Grid::keyPressEvent(QKeyEvent* event) {
    if (m_editor) // Its box has had the key and passed it up.
        return event->ignore();
    KeyPress press(*event);
    // Handlers come first, then movement, then typing. A handler that fails also ends the key's
    // way.
    if (!guard(this, [&] { key_pressed.raise(press); }) || press.taken || navigate(press))
        return;
    // Backspace is named because its text is a control character, not a printable one.
    const bool typing = !press.text.isEmpty() && (press.text[0].isPrint() || press.key == Qt::Key_Backspace);
    if (TextBox* editor = typing ? open_editor() : nullptr) {
        // Lifts the selection, so that Backspace removes one character and not the whole text.
        if (press.key == Qt::Key_Backspace)
            editor->end(false);
        // `event` is protected in QWidget but public in QObject, hence the cast.
        static_cast<QObject*>(editor)->event(event);
    } else {
        event->ignore();
    }
}

bool Grid::focusNextPrevChild(bool next) {
    if (!isVisible() || !isEnabled())
        return QWidget::focusNextPrevChild(next);
    focus_neighbour(this, next);
    return true;
}

// The base class is not called, so Qt does not move the current cell by itself. Every button
// counts, which makes the cell current before a right button's release raises `right_clicked`.
void Grid::mousePressEvent(QMouseEvent* event) {
    if (const QModelIndex index = indexAt(event->position().toPoint()); index.isValid() && rows())
        operator_goes_to(index.row(), index.column());
}

void Grid::mouseMoveEvent(QMouseEvent*) {} // Dragging selects nothing.

void Grid::mouseReleaseEvent(QMouseEvent* event) {
    // Beside the cells the index is invalid and its column is -1.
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
    // A mouse request is passed over, because the button's release has its own handler.
    if (event->reason() == QContextMenuEvent::Keyboard)
        guard(this, [this] { right_clicked.raise(current_column()); });
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // An accessibility or automation tool has moved the cell for the operator.
    if (!m_following && current.isValid() && rows())
        operator_goes_to(current.row(), current.column());
}

} // namespace remicon
