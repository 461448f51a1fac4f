#pragma once

#include "console/day_totals.h"
#include "platform/forms/text_box.h"

namespace remicon {

/// The five day totals; a unit's own shows only where the plant has that unit.
class TotalsBar : public QWidget {
public:
    explicit TotalsBar(int units);

    void show_totals(const DayTotals& totals);

private:
    TextBox *m_planned, *m_unit1, *m_unit2, *m_remaining, *m_trips;
};

} // namespace remicon
