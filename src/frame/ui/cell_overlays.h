#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/grid.h"

#include <QStyledItemDelegate>

// What some grids put over their cells.
namespace remicon {

/// Keeps a drop-down list over one column of a grid's current row. The space bar in that column drops it down.
/// Make it once the grid stands in its form.
class CellList : public QObject {
public:
    /// A list wider than its column covers its left neighbours, and so shows only while the column is current.
    CellList(Grid* grid, int column, Combo* list, int least_width = 0);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    Grid* m_grid;
    int m_column;
    QPointer<Combo> m_list;
    int m_least_width;
};

/// Changes the font or the text colour of cells.
class CellStyle : public QStyledItemDelegate {
public:
    using Restyle = std::function<void(QStyleOptionViewItem&, const QModelIndex&)>;

    CellStyle(Grid* grid, Restyle restyle) : QStyledItemDelegate(grid), m_restyle(std::move(restyle)) {
        grid->setItemDelegate(this);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        m_restyle(*option, index);
    }

private:
    Restyle m_restyle;
};

} // namespace remicon
