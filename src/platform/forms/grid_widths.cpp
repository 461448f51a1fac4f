/*
 * Gives each column of a Grid its width in pixels and its resize mode, and hides columns of width
 * zero. natural_width says what a column wants by itself; fit_columns adds its share of the
 * viewport's spare room, or takes some away. keep_column_widths switches that sharing off through
 * m_keeps_widths and fits once more.
 */
#include "platform/forms/grid.h"

#include "platform/forms/grid_model.h"
#include "platform/text/codepage.h"

#include <QHeaderView>
#include <QScopedValueRollback>

// How wide the columns of a Grid are: as they were given or as their content needs, and sharing what is left over.
namespace remicon {

int Grid::natural_width(const GridColumn& column) const {
    // A negative width asks for one by content. With digits 7 pixels wide, a Date without a mask
    // needs 7 * 10 + 10 = 80, or more under a long caption.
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
        // Dividing by what is still to be shared loses no pixel to rounding: a spare 10 among
        // three columns of 50 goes out as 3, 3 and 4. A sharing column is wider than 1 and still
        // counted in `sharing`, so the divisor is never zero.
        const int natural = natural_width(each), extra = shares(each) ? spare * natural / sharing : 0;
        spare -= extra;
        sharing -= shares(each) ? natural : 0;
        horizontalHeader()->setSectionResizeMode(index, each.resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
        setColumnHidden(index, natural == 0);
        setColumnWidth(index++, natural + extra);
    }
}

} // namespace remicon
