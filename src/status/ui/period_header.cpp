/*
 * Shows two groups of sums side by side, one for the report period and one for its month range.
 * Both are built by the same lambda and filled through Sums::show(), which takes the government
 * and other volumes and works out the total itself.
 */
#include "status/ui/period_header.h"

#include "platform/forms/layout.h"
#include "platform/text/dates.h"

namespace remicon {
namespace {

TextBox* volume_box(const QString& name) {
    return (new TextBox(name, Amount{"volume", 13, 2}, "9,999,999.99"))->display();
}

TextBox* count_box(const QString& name) {
    return (new TextBox(name, Number{"count", 9}, "9,999,999"))->display()->stretching();
}

QString range_text(QDate first, QDate last) {
    return date_text(first) + " 부터 " + date_text(last) + "까지";
}

} // namespace

// Sums is filled by position: total, government, others, water trips, range. Swapping two boxes
// would still compile but put figures under the wrong heading.
PeriodHeader::PeriodHeader()
    : m_period{volume_box("text1"), volume_box("text7"), volume_box("text6"), count_box("text22"),
               new Label("period", {})},
      m_month{volume_box("text2"), volume_box("text4"), volume_box("text3"), count_box("text23"),
              new Label("label14", {})} {
    const auto group = [](const QString& heading, const Sums& sums) {
        for (TextBox* box : {sums.all, sums.government, sums.others})
            box->stretching();
        return grow(framed(heading, Down{sums.range, Columns{{"총합계:", sums.all, "관급:", sums.government},
                                                             {"물차:", sums.water_trips, "사급:", sums.others}}}));
    };
    Across{group("기간 합계", m_period), group("월계", m_month)}.fill(this, 0);
}

// The total is never passed in, so it always agrees with its parts: 120.5 and 79.5 show 200.
void PeriodHeader::Sums::show(Decimal government_volume, Decimal other_volume, int trips) const {
    all->set_number(government_volume + other_volume);
    government->set_number(government_volume);
    others->set_number(other_volume);
    water_trips->set_number(trips);
}

void PeriodHeader::show_totals(const Period& period, const PeriodTotals& totals) {
    m_period.range->setText("기간: " + range_text(period.start_date1, period.end_date1));
    // The period's totals hold the whole and the government share, so the rest is subtracted: 500
    // less 120 gives 380. The month's totals come as two separate parts, TMG2 for government and
    // TMG1 for the others.
    m_period.show(totals.GA_TOTAL, totals.LUBE_TOTAL - totals.GA_TOTAL, totals.water_trips);
    m_month.range->setText("월계: " + range_text(period.s_date, period.e_date));
    m_month.show(totals.TMG2, totals.TMG1, totals.month_water_trips);
}

} // namespace remicon
