#pragma once

#include "frame/station.h"

namespace remicon {

/// From `first` through `last`, with the month range that begins on the first of `first`'s month.
Period report_period(QDate first, QDate last);

/// The valid tickets of one day.
struct DayVolume {
    Decimal all, government;
    Decimal class3; ///< Of the customers whose code begins with "3".
    int tickets = 0;
    int loads = 0; ///< Tickets of more than 0 m³.
};
using DayVolumes = std::map<QDate, DayVolume>;

/// Only the days that have tickets.
DayVolumes day_volumes(Database& shipping, QDate first, QDate last);

/// The report screen's header, and the sums that every layout may print.
struct PeriodTotals {
    static PeriodTotals read(Database& shipping, const Period& period);
    /// `days` covers at least the month range.
    static PeriodTotals read(Database& shipping, const Period& period, const DayVolumes& days);

    Decimal LUBE_TOTAL, GA_TOTAL, PO_TOTAL; ///< The period's m³: all, government, class 3.
    int CNT1_TOTAL = 0;                     ///< The period's tickets.
    Decimal TMG1, TMG2;                     ///< The month range's m³: private, government.
    DayVolume last_day;
    int water_trips = 0, month_water_trips = 0; ///< Of unit 1, whatever their status.
};

} // namespace remicon
