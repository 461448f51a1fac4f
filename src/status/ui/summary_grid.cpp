/*
 * Shows one summary at a time in a grid, with a footer whose boxes follow the columns they total.
 * `show_rows` swaps the rows and columns and works out the sums; `place_footer` lines the boxes
 * up, then and whenever a column is resized or the grid is scrolled sideways.
 */
#include "status/ui/summary_grid.h"

#include "platform/forms/layout.h"
#include "platform/forms/look.h"
#include "status/ui/summary_columns.h"
#include "tools/ui/grid_width.h"

#include <QHeaderView>
#include <QScrollBar>

namespace remicon {

SummaryGrid::SummaryGrid(const Folder& folder) {
    const auto footer_box = [this](int number, const Field& field) {
        TextBox* box = (new TextBox("text" + QString::number(number), field))->display();
        box->setParent(m_footer);
        box->hide();
        set_bold(box);
        return box;
    };
    m_caption = footer_box(5, Text{"caption", 10});
    m_caption->set_string("합   계");
    m_caption->setAlignment(Qt::AlignCenter);
    for (int number = 8; number <= 19; ++number)
        m_totals.push_back(footer_box(number, Amount{"total", 14, 2}));
    m_footer->setFixedHeight(m_caption->sizeHint().height());
    Down({grow(grid), m_footer}, 2).fill(this, 0);

    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, m_footer, [this] { place_footer(); });
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, m_footer, [this] { place_footer(); });
    // Keeps the current cell in the first column, the one that `show_rows` makes editable.
    grid->cell_moved.on(this, [this] { grid->set_current_column(0); });
    grid->key_pressed.on(this, [this, folder](KeyPress& press) {
        if (press.take(Qt::Key_P, Qt::ControlModifier))
            grid_width(grid->column_count(), "1", grid, folder);
    });
}

void SummaryGrid::show_rows(const SummaryKind& kind, Rows rows) {
    auto [columns, summed] = summary_columns(kind.code);
    columns.front().is_editable = true;
    // Binding can resize columns and so call `place_footer` midway. With the list empty it places
    // nothing, instead of using positions of the former summary in a grid that may have fewer
    // columns.
    m_summed.clear();
    grid->unbind();
    myResult4.load(kind.structure, std::move(rows));
    myResult4.go_first();
    grid->bind(myResult4, columns);

    m_summed = summed;
    for (std::size_t index = 0; index < m_totals.size(); ++index) {
        m_totals[index]->setVisible(index < summed.size());
        if (index < summed.size()) {
            m_totals[index]->set_mask(columns[summed[index]].mask);
            m_totals[index]->set_number(myResult4.sum(columns[summed[index]].field));
        }
    }
    m_caption->setVisible(!summed.empty());
    m_footer->setVisible(!summed.empty());
    place_footer();
}

void SummaryGrid::place_footer() {
    const auto place = [this](TextBox* box, int first, int last) {
        const int left = grid->columnViewportPosition(first);
        const int right = grid->columnViewportPosition(last) + grid->columnWidth(last);
        box->setGeometry(grid->frameWidth() + left, 0, right - left, m_footer->height());
    };
    // The caption spans the columns before the first total: with totals from column 2, it covers 0
    // and 1. Column 0 can therefore not be totalled, as the caption would end at column -1.
    if (!m_summed.empty())
        place(m_caption, 0, m_summed.front() - 1);
    for (std::size_t index = 0; index < m_summed.size(); ++index)
        place(m_totals[index], m_summed[index], m_summed[index]);
}

} // namespace remicon
