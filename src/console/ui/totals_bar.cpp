/*
 * Shows the day's totals in display boxes that are filled together from one DayTotals. The number
 * of units is fixed at construction and decides only which boxes are visible.
 */
#include "console/ui/totals_bar.h"

#include "platform/forms/layout.h"
#include "platform/forms/look.h"

namespace remicon {
namespace {

TextBox* total(const QString& name, const Mask& mask, int width) {
    // The field takes its decimals from the mask, so the two agree: "9999.99" gives two, "9999"
    // none.
    TextBox* box = (new TextBox(name, Amount{"total", 12, mask.decimals()}, mask))->display()->wide(width);
    set_bold(box, 14);
    return box;
}

} // namespace

TotalsBar::TotalsBar(int units)
    : m_planned(total("text1", "9999.99", 72)), m_unit1(total("text2", "9999.99", 72)),
      m_unit2(total("text5", "9999.99", 72)), m_remaining(total("text3", "9999.99", 76)),
      m_trips(total("text4", "9999", 44)) {
    QWidget *first = captioned("1호 m3", m_unit1).panel(), *second = captioned("2호 m3", m_unit2).panel();
    Across({captioned("예정 m3", m_planned), first, second, captioned("잔량 m3", m_remaining),
            captioned("차(회)", m_trips)},
           3)
        .fill(this, 0);
    first->setVisible(units >= 1);
    second->setVisible(units >= 2);
}

// A hidden unit's box is filled too, so no case is needed here. The remainder is worked out by
// DayTotals, not from the boxes.
void TotalsBar::show_totals(const DayTotals& totals) {
    m_planned->set_number(totals.planned);
    m_unit1->set_number(totals.unit1);
    m_unit2->set_number(totals.unit2);
    m_remaining->set_number(totals.remaining());
    m_trips->set_number(totals.trips);
}

} // namespace remicon
