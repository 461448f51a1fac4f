#pragma once

#include "status/reports/summary.h"

// The rows of each summary, in the structure of its kind and in their final order.
namespace remicon::summary_rows {

Rows by_customer(Database& shipping, const Period& period);
Rows by_plan(Database& shipping, const Period& period);
Rows by_mix(Database& shipping, const Period& period);
Rows tickets(Database& shipping, const Period& period);
Rows plans(Database& shipping, const Period& period);

Rows vehicle_month(Database& shipping, const Period& period);
Rows by_vehicle(Database& shipping, const Period& period);
Rows ledger(Database& shipping, const Period& period, const QString& vehicle);

Rows by_hour(Database& shipping, const Period& period);
/// Every day, or month, from `first` through `last`, with a running total.
Rows by_day(const DayVolumes& days, QDate first, QDate last);
Rows by_month(const DayVolumes& days, QDate first, QDate last);

} // namespace remicon::summary_rows
