#pragma once

#include "console/notices.h"
#include "console/ticket_outcomes.h"
#include "tickets/issue.h"

namespace remicon {

/// What the console does with orders: queueing, sending, deleting and ticketing them, for either unit. The queueing
/// and sending are in dispatch.cpp, the tickets in dispatch_tickets.cpp.
class Dispatch : public QObject, private PlantLink::Host {
public:
    /// `parent` leads to the error dialog.
    Dispatch(Station& station, QObject* parent);

    /// Settles what a killed run left undone, then opens the ports.
    void start();
    PlantLink& link() { return *m_link; }
    Unit& unit(int number) { return m_link->unit(number); }
    Waiting waiting_for(int plan) { return bp생산대기계산(unit(1).queue, unit(2).queue, plan); }

    /// Why an order without a plan cannot be queued: its slot would count as free, so the panel would never get it and
    /// the next order would take its place. Empty when it has a plan.
    static QString plan_refusal(int plan);
    /// Why a unit cannot take these quantities; empty when it can. An order of nothing is refused: queued, it would
    /// reach the panel as a load of 0 m³, which no panel starts, and hold up every load behind it.
    static QString refusal(const Unit& unit, Decimal print, Decimal production, Decimal mortar);
    /// Queues an order, or rewrites the `edited` one, and sends or tickets it as the link's state asks.
    void 송장등록(Unit& unit, const Row& order, std::optional<OrderId> edited = {});
    /// Removes an order and sends the queue again.
    void 입력삭제(Unit& unit, OrderId order);
    /// Issues a queued order's ticket by hand, after a question.
    void 수동발행(Unit& unit, OrderId order);
    /// Selects the unit and sends its first three slots. Returns why nothing went out; empty when it did.
    QString resend(Unit& unit);
    /// Carries out a unit's deferred issue and removal: `prt_chk`, `prt_chk2`.
    void prt_chk(Unit& unit);
    /// Writes the queues that a full disk has kept out of their files. False, and the dispatcher is told, when that
    /// fails: a start on the old files would meet loads that the panel has batched already.
    bool queues_are_saved();

    /// Only queues or rewrites. Nothing when that was refused; the dispatcher has been told why.
    std::optional<OrderId> write_order(Unit& unit, const Row& entered, std::optional<OrderId> edited);
    /// With the link off: asks whether to issue the ticket, and then takes the order and its mortar off the queue.
    void offer_ticket(Unit& unit, OrderId order);
    /// Issues a ticket for the dispatcher, who is shown the outcome and any failure. True unless it was not stored, or
    /// may have been and could not be held until the server can say.
    bool issue_now(Unit& unit, OrderId order);
    /// Gives a report that is being handled up to 3 s to finish.
    void wait_for_reports();
    /// Where a unit's results go: the message line for unit 1, its status line for unit 2.
    void say(const Unit& unit, const QString& text);

    Event<int, const QString&> status_changed; ///< A unit's number, and the text for its status line.

private:
    void load_started(Unit& unit, OrderId order) override;
    void load_done_unissued(Unit& unit, OrderId order) override;
    bool first_batch_missed(Unit& unit, OrderId order, int batch) override;
    void show_status(const Unit& unit, const QString& text) override;
    void notify(const Error& failure) override;
    void send_or_issue(Unit& unit, OrderId order);
    /// Issues the ticket of a load that the panel is batching, and tells what became of it. `batched`: as for
    /// `issue_ticket`.
    void ticket_load(Unit& unit, OrderId order, const std::optional<QDateTime>& batched);
    /// Unit 2 has batched an order of mortar alone, and no ticket was issued: asks whether to issue it now.
    void offer_mortar_ticket(Unit& unit, OrderId order);
    /// Writes a text about a load to the message line and the day log.
    void record(const QString& text);
    IssueResult issue(Unit& unit, OrderId order, const std::optional<QDateTime>& batched = std::nullopt);

    Station& m_station;
    PlantLink* m_link;
    Notices* m_notices;
    TicketOutcomes m_outcomes;
    std::optional<OrderId> m_last_started[2]; ///< Unit 2 reports each batch of a load; one attempt is enough.
};

} // namespace remicon
