#pragma once

#include "plantlink/plant_link.h"

// The issue of a queued load's ticket, for either unit: `song_prt` and `song2_prt`.
//
// The ticket is on the server and the slot in a file, and the two cannot be committed together. So the slot is given
// the ticket's number and day before the server commits, and its printed flag after. A slot with a number but no flag
// was interrupted in between, and the server says which way it went.
//
// When the connection breaks while the commit is on its way, not even the server can be asked. An order that leaves
// the queue then is held, slot and all, in `ch_ip::held` until the server can say.
namespace remicon {

/// An order that left its queue before anybody could tell whether its ticket had been stored; now told.
struct HeldOrder {
    Row slot;
    bool stored = false;
};

struct Settled {
    std::vector<int> unprinted; ///< Tickets of queued orders that had been stored, but not printed.
    std::vector<HeldOrder> held;
    /// The held orders could not be read or settled, and wait for the next time. The queue's were settled.
    std::optional<Error> held_failure;
};

struct IssueResult {
    enum Outcome {
        Issued,
        AlreadyIssued,
        NothingToIssue,
        NoPlan,
        OtherJob, ///< The plan of that number is no longer the job that the order was queued for.
        NotStored,
        MaybeStored, ///< The commit went out and its answer was lost. The slot keeps its ticket number.
    };

    Outcome outcome = NothingToIssue;
    std::optional<Row> ticket = {};
    /// With OtherJob: the plan that the order's number stands for on the working day.
    std::optional<Row> plan = {};
    bool print_failed = false;
    /// What went wrong, for the caller to show once the panel has its next frame. With Issued the ticket stands.
    std::vector<Error> failures = {};
    /// The unit's held orders, as the issue's settling of its queue found them.
    Settled settled = {};
};

/// Stores the ticket with its plan's totals, prints it and brings the main form up to date. The slot stays queued.
/// `say` gets the progress and the refusals. A ticket issued after its load was batched takes its time from `batched`,
/// the moment the panel reported it, instead of the clock's. Never throws.
IssueResult issue_ticket(Station& station, Unit& unit, OrderId order, const std::function<void(const QString&)>& say,
                         const std::optional<QDateTime>& batched = std::nullopt);

/// Finishes or forgets every interrupted issue of a unit's queue, and settles its held orders.
Settled settle_interrupted_issues(Station& station, Unit& unit);

/// Holds a slot whose ticket may have been stored, for the next settling to tell, once the order has left its queue.
void hold_order(Station& station, const Unit& unit, const Row& slot);

/// The slot's time, or when that is empty or holds "-", the clock's plus the plan's truck interval, counted from the
/// start of `day`, the ticket's date (`minutes_into`).
QString ticket_time(const QString& slot_time, const QString& interval, QDate day, const QDateTime& now);

} // namespace remicon
