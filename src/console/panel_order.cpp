/*
 * Carries a written order from the entry panel to the server copy, the plant and the ticket. With
 * the link off, `dispatch_panel_order` only offers the ticket; with it on, an order with
 * production is sent and its ticket offered, while one with a print quantity alone is ticketed and
 * taken off the queue. The plan checks at `panel_load` and `delivery_refusal` stand apart from
 * that path and queue nothing.
 */
#include "console/panel_order.h"

#include "plantlink/plan_slot.h"

namespace remicon {
namespace {

void copy_to_server(Station& station, const Unit& unit, const Row& slot, int number) {
    using namespace server_queue;
    Row copy = Row(table(unit.number).structure).copy_shared(slot).set(SLMP, number);
    station.nhnd.insert(table(unit.number), copy.set(bhap, slot[ch_ip::type]).set(t_bhap, slot[ch_ip::t_type]));
}

/// The panel's results belong on the message line, while an issue on unit 2 tells them to that unit's status line.
void with_results_shown(Station& station, Dispatch& dispatch, const std::function<void()>& issue) {
    QObject listener;
    dispatch.status_changed.on(&listener, [&](int unit, const QString& text) {
        // Unit 1 needs no forwarding, as `Dispatch::say` puts its results on the message line
        // already.
        if (unit == 2)
            station.zarvo->show_message(text);
    });
    issue();
}

void send_and_offer(Station& station, Dispatch& dispatch, Unit& unit, OrderId order) {
    // Orders further back stay queued and go straight to the ticket question, since a resend
    // covers only the first slots. A report still being handled gets its chance to finish before
    // the queue is sent.
    if (unit.queue.slot_of(order) <= Queue::panel_slots) {
        dispatch.wait_for_reports();
        if (dispatch.resend(unit).isEmpty() && unit.batch_count == 0)
            dispatch.status_changed.raise(unit.number, "  " + unit.title() + " 생산 대기중!! ");
    }
    // A no affects the ticket alone: the order stays queued, and sent if it was.
    if (!station.user.ask("송장을 인쇄 합니까?"))
        return station.zarvo->show_message(unit.says("송장인쇄안함!"));
    // The panel may have started the load, and so issued its ticket, while the question was open.
    if (const int number = unit.queue.slot_of(order); number == 0 || Queue::is_issued(unit.queue.slot(number))) {
        station.zarvo->show_message(unit.says("이미 인쇄 하였슴"));
        return station.clock.delay_time(std::chrono::seconds(2));
    }
    // The result is not used, because the order has production and must stay queued for the panel
    // even when its ticket is out.
    with_results_shown(station, dispatch, [&] { dispatch.issue_now(unit, order); });
}

} // namespace

Decimal panel_load(const Row& plan) {
    return std::clamp<Decimal>(plan[yejung::JAN], 0, truck_load);
}

// The order is looked up by the working day and the station's `pending_order`, not by the plan, so
// `pending_order` must belong to this plan when it is called. A missing order refuses as a
// cancelled one does.
QString delivery_refusal(Station& station, const Row& plan) {
    if (plan[yejung::SCODE] != "100085" || plan[yejung::HCODE] != "0898")
        return {};
    const Rows orders = station.nhnd.fetch(delivery::table(), "deli_ymd = ? AND deli_seq = ?",
                                           {station.yydate, Decimal(station.pending_order.ii_seq)});
    if (orders.empty())
        return "주문가 없습니다. 예정수정해주세요";
    return orders.front()[delivery::gubun] == "2" ? "취소된 주문 정보입니다. 예정수정해주세요" : "";
}

void dispatch_panel_order(Station& station, Dispatch& dispatch, Unit& unit, OrderId order) {
    const Row slot = unit.queue.slot(unit.queue.slot_of(order));
    // Run as an attempt of its own, so that a server failure here does not keep the order from
    // being sent or ticketed.
    station.user.attempt([&] { copy_to_server(station, unit, slot, unit.queue.slot_of(order)); });
    if (!unit.on)
        return with_results_shown(station, dispatch, [&] { dispatch.offer_ticket(unit, order); });
    if (slot[ch_ip::cno].isEmpty() || Queue::is_free(slot))
        return;
    // Production decides first: print 6 with production 6 is sent, print 6 with production 0 is
    // ticketed only, and with both at 0 nothing happens.
    if (!slot[ch_ip::lube].is_zero())
        send_and_offer(station, dispatch, unit, order);
    else if (!slot[ch_ip::s_lube].is_zero())
        with_results_shown(station, dispatch, [&] {
            // An order without production has nothing for the panel, so it leaves the queue, but
            // only once `issue_now` reports the ticket as dealt with; otherwise it stays for
            // another try.
            if (dispatch.issue_now(unit, order))
                unit.queue.remove({order});
        });
}

} // namespace remicon
