#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/text_box.h"
#include "status/reports/period_totals.h"

namespace remicon {

/// The report screen's sums of the period and of its month range.
class PeriodHeader : public QWidget {
public:
    PeriodHeader();

    void show_totals(const Period& period, const PeriodTotals& totals);

private:
    struct Sums {
        void show(Decimal government_volume, Decimal other_volume, int trips) const;

        TextBox *all, *government, *others, *water_trips;
        Label* range;
    };

    Sums m_period, m_month;
};

} // namespace remicon
