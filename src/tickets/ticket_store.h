#pragma once

#include "platform/sql/transaction.h"
#include "platform/table/cursor.h"
#include "schema/shipping.h"

// The steps of which the transactions on tickets are made.
namespace remicon {

/// The plan with the server's present figures, locked. Every transaction locks plans before it touches tickets.
std::optional<Row> lock_plan(Transaction& tx, QDate date, int code);
/// The server's present version of a ticket, found by date and number and locked after its plan.
std::optional<Row> lock_ticket(Transaction& tx, const Row& ticket);
/// A plan's tickets of every status, locked, in delivery order.
Rows lock_tickets(Transaction& tx, QDate date, int code);
/// The day's highest ticket number plus 1. The unique key catches whoever takes it at the same moment.
int next_ticket_number(Transaction& tx, QDate date);
/// A plan with this many trips and m³ more, or less.
Row with_trips(Row plan, int trips, Decimal volume);
/// Adds a ticket's trip and volume to its plan (+1) or takes them off (-1). Without such a plan nothing happens.
void adjust_plan(Transaction& tx, const Row& ticket, int step);
/// Counts a plan's trips and volume anew from its tickets. Without such a plan nothing happens.
void retotal_plan(Transaction& tx, QDate date, int code);
/// Gives each trip of a plan the running sum of the volumes in delivery order and, if wanted, the numbers 1 to n.
void accumulate_tickets(Transaction& tx, QDate date, int code, bool number_trips);

/// By time, trip number and ticket number.
Order delivery_order();

/// A trip's number and cumulative m³: what renumbering and re-accumulating a plan rewrite on all its tickets at once.
const Fields& running_figures();
/// The fields in which the server's ticket differs from the one that a screen showed, but for the running figures:
/// another station's renumbering leaves the ticket the one that the operator chose.
Fields changed_elsewhere(const Row& shown, const Row& stored);

} // namespace remicon
