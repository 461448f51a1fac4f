#pragma once

#include "frame/station.h"

// What can be done to stored tickets. Each rule finds its ticket on the server by date and number, whatever the views
// hold, and is one transaction with the plan totals that it changes. When it throws, nothing has changed; otherwise
// the day views have been re-read.
namespace remicon {

enum class Correction { Delete, Restore, Return, Reprint, Modify, SwapUnit, TripOnly };

/// What differs between the screens that offer the same correction.
struct CorrectionStyle {
    /// What happens to the plan when a deletion, a return or a restore changes the ticket's status code.
    enum { Retotal, AdjustByOne } totals = Retotal;
    bool restores_trip_only = true;
    bool trips_only = false; ///< Refuses a ticket that has been deleted or returned since it was listed.
};

enum class Refusal {
    None,
    TicketGone,
    NoPartnerUnit,
    NoSuchPlan,
    NotOnAnyTicket,
    NumberTaken,
    NoDate,
    NotATrip,
    ChangedElsewhere ///< Another station has changed the ticket since the screen read it.
};
/// What the operator is told.
QString refusal_text(Refusal refusal);

/// A ticket as the rule found it and as it left it.
struct TicketChange {
    Refusal refusal = Refusal::None;
    Row before = Row();
    Row after = Row();
    Row shown = Row(); ///< What the screen held when it asked.

    bool refused() const { return refusal != Refusal::None; }
    bool changed(const Field& field) const { return !refused() && before.value(field) != after.value(field); }
};

/// The refusal's text; for a ticket that another station has changed, also what it changed.
QString refusal_text(const TicketChange& change);

// Every rule below acts on the ticket as the screen shows it (`ticket`, from an earlier read). When another station
// has changed it since, the rule writes nothing and refuses with Refusal::ChangedElsewhere, unless it would have left
// the ticket as it is anyway: a deletion of a ticket that is deleted already, for instance.

/// Gives the ticket the correction's status, and a returned load its reason. Prints nothing.
TicketChange correct_ticket(Station& station, const Row& ticket, Correction correction, CorrectionStyle style = {},
                            const QString& reason = {});
/// Prints a ticket again from the manual buffer, and then marks it 재발 as `correct_ticket` does. A print that fails
/// marks nothing and throws. With printing switched off nothing is printed, and the ticket is marked all the same.
TicketChange reprint_ticket(Station& station, const Row& ticket, CorrectionStyle style = {});

/// Puts a ticket into the manual buffer, for a modified issue.
void load_for_modified_issue(Station& station, const Row& ticket);
/// Writes the manual buffer over the ticket, as it was when the buffer was loaded, and re-totals its plan, and the one
/// it came from.
TicketChange store_modified_issue(Station& station, const Row& ticket);

/// Stores these fields of `edited` into the ticket. A new quantity re-accumulates the plan's tickets; a new quantity or
/// plan number re-totals the plans concerned.
TicketChange edit_ticket(Station& station, const Row& ticket, const Row& edited, const Fields& fields);

/// Re-reads the day's tickets and plans after a commit. A failure is shown but not thrown: the change stands.
void reread_day(Station& station);

} // namespace remicon
