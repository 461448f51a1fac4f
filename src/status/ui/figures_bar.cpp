/*
 * Shows a day's totals and the output of its two units in a row of read-only boxes. The boxes are
 * made by the member initialisers, the constructor only lays them out, and `show_figures`
 * overwrites all of their texts at once. The trips box also serves for notes, which therefore last
 * until the next call.
 */
#include "status/ui/figures_bar.h"

#include "platform/forms/layout.h"
#include "platform/forms/look.h"

namespace remicon {

TextBox* figure_box(const QString& name, int width) {
    TextBox* box = (new TextBox(name, 40))->display()->wide(width);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    set_bold(box, 14);
    return box;
}

FiguresBar::FiguresBar() {
    setObjectName("figures");
    Across{
        framed({},
               Across{captioned("총 예 정 량", m_planned), captioned("총 출 하 량", m_shipped),
                      captioned("잔 량", m_remaining), captioned("출하율 (%)", m_rate), captioned("회 전 수", m_trips)},
               4),
        framed({},
               Columns({{"1호", m_unit_volumes[0], "2호", m_unit_volumes[1], "합", m_unit_volumes[2]},
                        {"", m_unit_trips[0], "", m_unit_trips[1], "", m_unit_trips[2]}},
                       3),
               4)}
        .fill(this, 0);
}

void FiguresBar::show_figures(const DayFigures& figures) {
    m_planned->set_string(figures.planned.text(2));
    m_shipped->set_string(figures.both().shipped.text(2));
    m_remaining->set_string(figures.remaining().text(2));
    m_rate->set_string(figures.rate().text(2));
    m_trips->set_string(QString::number(figures.both().trips));
    // The order of this list must match the box arrays: unit 1, unit 2, then both. `line` moves on
    // only in the second statement, so that volume and trips go to the same column.
    for (int line = 0; const DayFigures::Output& output : {figures.units[0], figures.units[1], figures.both()}) {
        m_unit_volumes[line]->set_string(output.shipped.text(2) + "㎥");
        m_unit_trips[line++]->set_string(QString::number(output.trips) + "회");
    }
}

} // namespace remicon
