#pragma once

#include "console/notices.h"
#include "tickets/issue.h"

namespace remicon {

/// What the dispatcher is told about a load's ticket when it is not simply printed: that the load has none, that its
/// storing was not confirmed, and what settling the interrupted issues found out. Each goes to the message line and
/// the day log, and the ones that need an answer to `Notices`.
class TicketOutcomes {
public:
    TicketOutcomes(Station& station, Notices& notices) : m_station(station), m_notices(notices) {}

    /// A load got no ticket. `why` says more, when there is more to say. The dispatcher is told how to issue it by
    /// hand, after `first`, what to do before, with the time at which the panel `batched` the load, when that is known.
    void tell_missing(const Unit& unit, const Row& slot, const QDateTime& batched, const QString& why = {},
                      const QString& first = {});
    /// A load got no ticket because of the issue's `result`, which may say why and what to do first.
    void tell_missing(const Unit& unit, const Row& slot, const QDateTime& batched, const IssueResult& result);
    /// The commit of the slot's ticket went out, and its answer was lost.
    void tell_unsettled(const Unit& unit, const Row& slot);
    /// What settling interrupted issues found out.
    void tell_settled(const Unit& unit, const Settled& settled);
    /// What settling at start found out, with what a killed run has left for the dispatcher to do.
    void tell_left_over(const Unit& unit, const Settled& settled);

private:
    Station& m_station;
    Notices& m_notices;
};

} // namespace remicon
