#pragma once

#include "plantlink/plant_link.h"

// The issue of a queued load's ticket, for either unit: `song_prt` and `song2_prt`.
//
// The ticket is on the server and the slot in a file, and the two cannot be committed together. So the slot is given
// the ticket's number and day before the server commits, and its printed flag after. A slot with a number but no flag
// was interrupted in between, and the server says which way it went.
namespace remicon {

struct IssueResult {
    enum Outcome { Issued, AlreadyIssued, NothingToIssue, NoPlan, NotStored };

    Outcome outcome = NothingToIssue;
    std::optional<Row> ticket = {};
    bool print_failed = false;
    /// What went wrong, for the caller to show once the panel has its next frame. With Issued the ticket stands.
    std::vector<Error> failures = {};
};

/// Stores the ticket with its plan's totals, prints it and brings the main form up to date. The slot stays queued.
/// `say` gets the progress and the refusals. Never throws.
IssueResult issue_ticket(Station& station, Unit& unit, OrderId order, const std::function<void(const QString&)>& say);

/// Finishes or forgets every interrupted issue of a queue. Returns the numbers of the tickets that had been stored.
std::vector<int> settle_interrupted_issues(Station& station, Queue& queue);

/// The slot's time, or when that is empty or holds "-", the clock's plus the plan's truck interval.
QString ticket_time(const QString& slot_time, const QString& interval, QTime now);

} // namespace remicon
