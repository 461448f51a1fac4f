/*
 * Sums tickets by day on the server and adds those days up into the totals of a report's header.
 * `day_volumes` makes one query, and `PeriodTotals::read` walks its result, so a caller that
 * already has the days can pass them in and spare the second reading. Water trips come from a
 * query of their own. Two ranges run side by side: the month range from `s_date`, and the period
 * from `start_date1`.
 */
#include "status/reports/period_totals.h"

#include "platform/text/dates.h"
#include "status/reports/result_fields.h"
#include "status/reports/tally.h"

namespace remicon {

using namespace result;
using tally::Days;

Period report_period(QDate first, QDate last) {
    return {first, last, first_of_month(first), last};
}

DayVolumes day_volumes(Database& shipping, QDate first, QDate last) {
    constexpr Amount class3{"class3", 13, 2};
    const auto of_class = [](char digit) {
        return QString("SUM(CASE WHEN SCODE LIKE '") + digit + "%' THEN LUBE END)";
    };
    // A CASE without ELSE gives NULL for the rows that don't match, and SUM and COUNT both skip
    // NULL.
    const tally::Terms sums{{출하량, "SUM(LUBE)"},
                            {관수량, of_class('2')},
                            {class3, of_class('3')},
                            {차대수, "COUNT(*)"},
                            {회전수, "COUNT(CASE WHEN LUBE > 0 THEN 1 END)"}};
    DayVolumes days;
    // The braces fill `DayVolume` by position, so their order must follow its fields.
    for (const Row& day : Days::tickets(shipping, first, last).valid().group({DATE}, sums))
        days[day[DATE]] = {day[출하량].rounded(2), day[관수량].rounded(2), day[class3].rounded(2), day[차대수],
                           day[회전수]};
    return days;
}

PeriodTotals PeriodTotals::read(Database& shipping, const Period& period) {
    return read(shipping, period, day_volumes(shipping, period.s_date, period.e_date));
}

PeriodTotals PeriodTotals::read(Database& shipping, const Period& period, const DayVolumes& days) {
    PeriodTotals totals;
    // For a period of 10 to 12 March, a day in February is skipped, 5 March counts for the month
    // range alone, and 11 March counts for both.
    for (const auto& [date, day] : days) {
        if (date < period.s_date)
            continue;
        totals.TMG1 += day.all - day.government;
        totals.TMG2 += day.government;
        if (date < period.start_date1)
            continue;
        totals.LUBE_TOTAL += day.all;
        totals.GA_TOTAL += day.government;
        totals.PO_TOTAL += day.class3;
        totals.CNT1_TOTAL += day.tickets;
        // Without tickets on the period's last day, `last_day` stays at zero.
        if (date == period.end_date1)
            totals.last_day = day;
    }
    const Days trips = Days::water_trips(shipping, period.s_date, period.e_date).where("LTRIM(BNO) LIKE '1%'");
    for (const Row& day : trips.group({wator::wDate}, {{물차수, "COUNT(*)"}})) {
        totals.month_water_trips += day[물차수];
        totals.water_trips += day[wator::wDate] >= period.start_date1 ? day[물차수] : 0;
    }
    return totals;
}

} // namespace remicon
