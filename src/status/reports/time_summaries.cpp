/*
 * Makes the summaries by hour, by day and by month. The hours are grouped on the server and merged
 * here, while days and months are added up from volumes that the caller has already read, without
 * another query. Both of these share `running_totals` and differ in the step from one row's date
 * to the next.
 */
#include "status/reports/result_fields.h"
#include "status/reports/summary_rows.h"
#include "status/reports/tally.h"

namespace remicon::summary_rows {

using namespace result;
using namespace tally;

namespace {

/// One row for each stretch of days from `first` through `last`; `next` gives the beginning of the following one.
Rows running_totals(SummaryCode code, const DayVolumes& days, QDate first, QDate last, QDate (*next)(QDate)) {
    Rows rows;
    Decimal so_far;
    // The iterator is never set back: each stretch goes on where the one before it stopped, which
    // works because the map is ordered by date.
    auto day = days.lower_bound(first);
    for (QDate date = first; date <= last; date = next(date)) {
        Decimal all, government;
        for (; day != days.end() && day->first < next(date); ++day) {
            all += day->second.all;
            government += day->second.government;
        }
        Row& row = rows.emplace_back(summary_kind(code).structure).set(DATE, date);
        // A stretch without tickets still gets its row, and its running total repeats: volumes of
        // 10, 0 and 5 give 10, 10 and 15.
        row.set(관수량, government).set(민수량, all - government).set(출하량, all).set(합계량, so_far += all);
    }
    return rows;
}

} // namespace

Rows by_hour(Database& shipping, const Period& period) {
    const Term hour{time1, shipping.dialect() == Database::Other ? "{fn LEFT(TIME, 2)}" : "SUBSTR(TIME, 1, 2)"};
    Rows rows;
    append(
        rows, summary_kind(SummaryCode::Hours).structure,
        Days::tickets(shipping, period.start_date1, period.end_date1).valid().group({hour}, {{출하량, "SUM(LUBE)"}}));
    // Besides joining equal hours, this puts them in order, which `group` does not promise.
    merge(rows, {time1}, {출하량});
    return rows;
}

Rows by_day(const DayVolumes& days, QDate first, QDate last) {
    return running_totals(SummaryCode::Days, days, first, last, [](QDate date) { return date.addDays(1); });
}

Rows by_month(const DayVolumes& days, QDate first, QDate last) {
    // The steps keep the day of the month, so `first` has to be the first of a month for the rows
    // to be calendar months.
    Rows rows = running_totals(SummaryCode::Months, days, first, last, [](QDate date) { return date.addMonths(1); });
    for (Row& row : rows)
        row.set(월, row[DATE].toString(first.year() == last.year() ? "MM" : "yyyy.MM"));
    return rows;
}

} // namespace remicon::summary_rows
