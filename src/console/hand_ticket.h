#pragma once

#include "plantlink/queue.h"

// The way a load that left without its ticket gets one from unit 1's entry row: a ticket-only order, with no
// production, which goes to no panel and is issued at once. The notices give it word for word.
namespace remicon {

struct HandTicket {
    /// The plan to choose in the grid, in words: `plan_named`, or one that the text before the route has named.
    QString plan;
    QString truck;
    Decimal print;
    /// hhmm, as the time box takes it; empty when nobody knows it.
    QString time;
    /// Where the time comes from: "배치한 시각" or "지시에 넣은 시각".
    QString time_is;
};

/// A queued load's ticket by hand, from its own plan. Its time is the one that the order was given, or else the moment
/// at which the panel batched the load, counted from the start of the order's day as every ticket time is: the hour
/// the truck left, not the hour at which the ticket is written. `batched` may be unknown (invalid).
HandTicket hand_ticket_of(const Row& slot, QDate day, const QDateTime& batched);

/// "예정 4번(한울건설 / SITE A, 25-024-15)".
QString plan_named(const Row& plan);

/// The keys, the boxes and their values, from the plan grid to the printed ticket.
QString hand_ticket_route(const HandTicket& ticket);

} // namespace remicon
