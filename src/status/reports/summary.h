#pragma once

#include "status/reports/period_totals.h"

#include <span>

namespace remicon {

/// `prt_chk`
enum class SummaryCode {
    Customers = 1,
    CustomersA5 = 51,
    ByPlan = 3,
    Mixes = 4,
    VehicleMonth = 5,
    Tickets = 6,
    Plans = 7,
    Vehicles = 8,
    Ledger = 9,
    Hours = 10,
    Days = 11,
    Months = 12,
};

struct SummaryKind {
    SummaryCode code;
    QString button;
    QString report; ///< The name of its layout and of its approval boxes.
    QString title;
    Structure structure;
};

/// In the order of their buttons.
std::span<const SummaryKind> summary_kinds();
const SummaryKind& summary_kind(SummaryCode code);

/// A summary with everything that it is shown and printed with, so that nothing typed or built later can get into it.
struct Summary {
    /// Reads the server as it is now. `vehicle` narrows the ledger to the numbers that begin with it.
    static Summary build(Database& shipping, SummaryCode code, const Period& period, const QString& vehicle = {});

    const SummaryKind& kind() const { return summary_kind(code); }
    /// Where its rows begin: the lists by day and by month reach back before the period.
    QDate first_day() const;

    SummaryCode code;
    Period period;
    PeriodTotals totals;
    Rows rows;
};

} // namespace remicon
