#pragma once

#include "platform/forms/grid.h"
#include "platform/forms/text_box.h"
#include "status/reports/summary.h"

namespace remicon {

/// The report screen's `grid1` over `myResult4`, with the totals under their columns.
class SummaryGrid : public QWidget {
public:
    explicit SummaryGrid(const Folder& folder);

    void show_rows(const SummaryKind& kind, Rows rows);
    /// With what the operator has typed into the first column.
    Rows rows() const { return myResult4.select(); }

    Grid* const grid = new Grid("grid1");

private:
    void place_footer();

    Cursor myResult4;
    QWidget* m_footer = new QWidget;
    TextBox* m_caption;
    std::vector<TextBox*> m_totals;
    std::vector<int> m_summed; ///< The column of each total in use.
};

} // namespace remicon
