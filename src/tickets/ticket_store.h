#pragma once

#include "platform/sql/transaction.h"
#include "schema/shipping.h"

// The steps of which the transactions on tickets are made.
namespace remicon {

/// The plan with the server's present figures, locked. Every transaction locks plans before it touches tickets.
std::optional<Row> lock_plan(Transaction& tx, QDate date, int code);
/// The day's highest ticket number plus 1. The unique key catches whoever takes it at the same moment.
int next_ticket_number(Transaction& tx, QDate date);
/// A plan with this many trips and m³ more, or less.
Row with_trips(Row plan, int trips, Decimal volume);

} // namespace remicon
