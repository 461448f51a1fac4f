/*
 * Translates a cursor and its columns into what Qt's view asks for: texts, colours, fonts and
 * margin signs. Values are read from the cursor at each request, while the row count is a stored
 * copy that `reload` brings up to date. Between a change of the cursor and that reload the two can
 * differ, so requests are checked against the cursor's real size.
 */
#include "platform/forms/grid_model.h"

#include "platform/base/error.h"

#include <QFont>

namespace remicon {
namespace {

QVariant if_valid(const QColor& colour) {
    return colour.isValid() ? QVariant(colour) : QVariant();
}

// Size 0 gives an empty variant, which leaves the view's own font; the lower bound of 1 keeps
// `setPixelSize` from being handed 0.
QVariant font_of(int pixel_size) {
    QFont font;
    font.setPixelSize(std::max(pixel_size, 1));
    return pixel_size > 0 ? QVariant(font) : QVariant();
}

} // namespace

void GridModel::set_columns(std::vector<GridColumn> next) {
    beginResetModel();
    columns = std::move(next);
    endResetModel();
}

// From 5 rows to 8, rows 5 to 7 are announced as inserted; from 8 to 5, the same rows as removed.
// The difference is put at the end wherever it really arose, so `dataChanged` over the whole table
// has to follow. `m_row_count` changes between begin and end, as Qt requires.
void GridModel::reload() {
    const int count = cursor ? cursor->size() : 0;
    if (count > m_row_count) {
        beginInsertRows({}, m_row_count, count - 1);
        m_row_count = count;
        endInsertRows();
    } else if (count < m_row_count) {
        beginRemoveRows({}, count, m_row_count - 1);
        m_row_count = count;
        endRemoveRows();
    }
    if (count > 0 && !columns.empty())
        emit dataChanged(index(0, 0), index(count - 1, columnCount() - 1));
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!cursor || !index.isValid() || index.row() >= cursor->size())
        return {};
    const GridColumn& column = columns[index.column()];
    try {
        switch (role) {
        case Qt::DisplayRole:
            // Keeps a cell on one line; "a\r\nb" is shown with two spaces between the letters.
            return column.text(cursor->at(index.row())).replace(u'\r', u' ').replace(u'\n', u' ');
        case Qt::TextAlignmentRole: {
            const Qt::Alignment usual = column.field.type() == Type::Number ? Qt::AlignRight : Qt::AlignLeft;
            return ((column.alignment ? column.alignment : usual) | Qt::AlignVCenter).toInt();
        }
        case Qt::BackgroundRole:
            return background(index);
        case Qt::ToolTipRole:
            return column.tooltip.isEmpty() ? QVariant() : column.tooltip;
        case Qt::FontRole:
            return font_of(column.font_size);
        default:
            return {};
        }
    } catch (const Error&) { // No dialog can open while Qt paints.
        return role == Qt::DisplayRole ? QVariant("#오류") : QVariant();
    }
}

// The current cell's own colour wins, then the row's, then the column's. With the grid's default
// row colour, a column with a yellow background is cyan in the current row and yellow elsewhere.
// The caller has already checked the cursor and the row.
QVariant GridModel::background(const QModelIndex& index) const {
    const GridColumn& column = columns[index.column()];
    const bool current = index.row() == cursor->position();
    if (current && index.column() == current_column && column.cell_background.isValid())
        return column.cell_background;
    const QColor colour = row_colour ? row_colour(cursor->at(index.row()), current) : QColor();
    return if_valid(colour.isValid() ? colour : column.background);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (role != Qt::DisplayRole || !cursor || section >= cursor->size())
            return {};
        // Numbers take the place of both signs; row 0 shows 1.
        if (row_numbers)
            return section + 1;
        // The deletion mark outranks the arrow, so a marked current row shows "■".
        return deletion_marks && cursor->at(section).deleted ? "■" : section == cursor->position() ? "▶" : "";
    }
    if (section < 0 || section >= columnCount())
        return {};
    const GridColumn& column = columns[section];
    switch (role) {
    case Qt::DisplayRole:
        return column.caption;
    case Qt::ForegroundRole:
        return if_valid(column.header_colour);
    case Qt::BackgroundRole:
        return if_valid(column.header_background);
    case Qt::FontRole:
        return font_of(column.header_font_size);
    default:
        return {};
    }
}

} // namespace remicon
