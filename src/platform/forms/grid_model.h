#pragma once

#include "platform/forms/grid_column.h"
#include "platform/table/cursor.h"

#include <QAbstractTableModel>

namespace remicon {

/// Any cursor as a Qt table model. The Grid's own business.
class GridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void set_columns(std::vector<GridColumn> next);
    /// Follows a change of the cursor without a reset, which would lose the scroll position.
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_row_count; }
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    QPointer<Cursor> cursor;
    std::vector<GridColumn> columns;
    std::function<QColor(const Row&, bool current)> row_colour;
    int current_column = 0;
    bool deletion_marks = false;
    bool row_numbers = false;

private:
    QVariant background(const QModelIndex& index) const;

    int m_row_count = 0;
};

} // namespace remicon
