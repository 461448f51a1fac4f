#include "frame/ui/cell_overlays.h"

namespace remicon {

CellList::CellList(Grid* grid, int column, Combo* list, int least_width)
    : QObject(grid), m_grid(grid), m_column(column), m_list(list), m_least_width(least_width) {
    // Beside the grid and not in it, so that it is a control of its own that can be entered and left.
    list->setParent(grid->parentWidget());
    list->hide();
    QWidget::setTabOrder(grid, list);
    grid->viewport()->installEventFilter(this);
    grid->cell_moved.on(this, [this] { place(); });
    grid->key_pressed.on(this, [this](KeyPress& press) {
        if (m_grid->current_column() == m_column && m_list->isVisible() && press.take(Qt::Key_Space)) {
            focus(m_list);
            m_list->showPopup();
        }
    });
}

bool CellList::eventFilter(QObject*, QEvent* event) {
    // Whatever moves the cell also repaints the grid.
    if (event->type() == QEvent::Paint || event->type() == QEvent::Show)
        QTimer::singleShot(0, this, [this] { place(); });
    return false;
}

void CellList::place() {
    QRect cell = m_grid->visualRect(m_grid->currentIndex().siblingAtColumn(m_column));
    const bool covers = cell.width() < m_least_width;
    const bool shown = m_grid->viewport()->rect().contains(cell.center()) && !cell.isEmpty() &&
                       (!covers || m_grid->current_column() == m_column);
    if (covers)
        cell.setLeft(cell.right() - m_least_width);
    if (shown) {
        m_list->setFixedHeight(cell.height() + 2);
        m_list->setGeometry(
            {m_grid->viewport()->mapTo(m_list->parentWidget(), cell.topLeft() - QPoint(0, 1)), cell.size()});
    }
    if (shown == m_list->isHidden()) {
        m_list->setVisible(shown);
        m_list->raise();
    }
}

} // namespace remicon
