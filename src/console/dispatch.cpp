/*
 * Takes an order from entry to the panel or to a ticket. 송장등록 has write_order put it into the
 * unit's queue, then send_or_issue passes it to the link for batching or issues its ticket at
 * once; deleting an order also sends the queue anew. Orders are carried by OrderId and their slot
 * number is looked up when it is needed, because slots move as the queue changes. Slot number 0
 * means that the order is no longer queued.
 */
#include "console/dispatch.h"

#include "plantlink/frames.h"

// Queueing, rewriting, sending and deleting orders, and what the console says while it does.
namespace remicon {

using namespace std::chrono_literals;

namespace {

constexpr char order_has_left[] = "생산지시가 이미 대기열에서 빠졌습니다.";

} // namespace

Dispatch::Dispatch(Station& station, QObject* parent)
    : QObject(parent), m_station(station), m_link(new PlantLink(station, *this, this)),
      m_notices(new Notices(station.user, this)), m_outcomes(station, *m_notices) {}

// Interrupted issues are settled before the ports open, so that nothing arriving over the link
// meets a queue still unsettled.
void Dispatch::start() {
    for (Unit* each : {&unit(1), &unit(2)})
        m_station.user.attempt([&] { m_outcomes.tell_left_over(*each, settle_interrupted_issues(m_station, *each)); });
    m_link->open_ports();
}

QString Dispatch::plan_refusal(int plan) {
    return plan == 0 ? "예정 번호가 없습니다. 출하할 예정을 고른 뒤 입력하세요." : QString();
}

// Answers with the first rule broken, or an empty text when the amounts may be entered. With print
// and production 0, a mortar of 0.5 passes on unit 2 and is refused on unit 1.
QString Dispatch::refusal(const Unit& unit, Decimal print, Decimal production, Decimal mortar) {
    if (print < 0 || production < 0 || mortar < 0)
        return "수량은 0보다 작을 수 없습니다.";
    // Unit 2 tickets a mortar on its own (print 0), unit 1 none.
    if (print.is_zero() && production.is_zero() && (unit.number == 1 || mortar.is_zero()))
        return "인쇄량과 생산량이 모두 0 입니다.\n생산량(㎥)을 입력하세요. 송장만 낼 때에는 인쇄량만 입력하세요.";
    if (production > largest_load(unit.number))
        return "생산량은 " + largest_load(unit.number).text(2) + " ㎥까지 입력할 수 있습니다.";
    // Tries the amount against the queue's own field, and turns a failure to fit into a refusal
    // before anything is written.
    if (failure_of([&] { ch_ip::s_lube.fit(print); }))
        return "인쇄량은 99.99 ㎥까지 입력할 수 있습니다.";
    return {};
}

void Dispatch::송장등록(Unit& unit, const Row& order, std::optional<OrderId> edited) {
    const std::optional<OrderId> id = write_order(unit, order, edited);
    if (!id)
        return;
    m_link->select(unit);
    // An order for a unit that is off is queued all the same, but goes to offer_ticket instead of
    // being sent from here.
    if (!unit.on)
        return offer_ticket(unit, *id);
    // An edit that takes the production away sends nothing by itself, and the panel would batch the old order.
    const bool withdrawn =
        edited && unit.number == 1 && order[ch_ip::lube].is_zero() && unit.queue.slot_of(*id) <= Queue::panel_slots;
    // This call may remove the order from the queue, so withdrawn is worked out before it.
    send_or_issue(unit, *id);
    if (withdrawn)
        m_link->data_send(unit);
}

std::optional<OrderId> Dispatch::write_order(Unit& unit, const Row& entered, std::optional<OrderId> edited) {
    // Its plan number means the plan of this day, and the issue will hold it to that.
    Row order = Row(entered).set(ch_ip::s_date, m_station.yydate);
    if (const int number = edited ? unit.queue.slot_of(*edited) : 0; number && unit.queue.slot(number)[ch_ip::cono])
        order.copy(unit.queue.slot(number), {ch_ip::s_date}); // The day of a ticket that the server may hold.
    // A new order gets its id from the queue, or none when there is no room for it.
    if (!edited) {
        const std::optional<OrderId> added = unit.queue.add(order);
        if (!added)
            m_station.zarvo->show_message(QString::number(unit.number) +
                                          "호기 더이상 입력이 안됨니다. 생산이 끝날때까지 기다리세요.");
        return added;
    }
    if (const QString why = plan_refusal(order[ch_ip::code]); !why.isEmpty()) { // A freed slot would leave a gap.
        m_station.user.tell("수정하지 못했습니다. " + why, "확인", Icon::Stop);
        return std::nullopt;
    }
    // A rewritten order keeps its id, so the caller can go on with the one it passed in.
    const Queue::Rewrite outcome = unit.queue.rewrite(*edited, order);
    if (outcome == Queue::Rewrite::Done)
        return edited;
    m_station.user.tell(outcome == Queue::Rewrite::Gone ? QString("수정하지 못했습니다. ") + order_has_left
                                                        : "수정하지 못했습니다. 몰탈을 넣을 자리가 없습니다.",
                        "확인", Icon::Stop);
    return std::nullopt;
}

void Dispatch::send_or_issue(Unit& unit, OrderId order) {
    const int number = unit.queue.slot_of(order);
    // Read before issue_now, since tell_missing below still needs the order's content afterwards.
    const Row slot = unit.queue.slot(number);
    const bool complete = !slot[ch_ip::cno].isEmpty() && !Queue::is_free(slot), batched = !slot[ch_ip::lube].is_zero();

    if (unit.number == 2) { // Its timer sends the frame.
        if (!complete || !batched)
            say(unit, unit.says("송장인쇄안함!"));
    } else if (complete && batched && number <= Queue::panel_slots) {
        // The frame goes out once neither unit's pbSangSan is set, or after the wait has run out.
        wait_for_reports();
        if (m_link->data_send(unit).isEmpty())
            show_status(unit, unit.batch_count == 0 ? "  1호기 생산 대기중!! " : "  1호기 생산 생산 중!! ");
    } else if (complete && !batched && !slot[ch_ip::s_lube].is_zero()) {
        // A ticket without production is issued here and then leaves the queue, as there is
        // nothing in it to batch.
        if (issue_now(unit, order)) {
            unit.queue.remove({order});
        } else if (const int left = unit.queue.slot_of(order); left && unit.queue.slot(left)[ch_ip::cono] == 0) {
            // No ticket was stored. Left queued, an order with nothing to batch would reach the panel as a load of
            // 0 m³ and hold up the loads behind it; the dispatcher enters it again.
            m_outcomes.tell_missing(unit, slot, m_station.clock.now());
            unit.queue.remove({order});
        }
    }
}

void Dispatch::wait_for_reports() {
    const auto busy = [this] { return unit(1).pbSangSan || unit(2).pbSangSan; };
    if (!busy())
        return;
    show_status(unit(1), "통신 확인중");
    // Looks again every 50 ms, some 60 rounds in three seconds, and then goes on even if a flag is
    // still set. The steady clock is unaffected by changes to the time of day.
    for (const auto until = m_station.clock.steady() + 3s; busy() && m_station.clock.steady() < until;) {
        const auto flag = [this](int number) { return unit(number).title() + (unit(number).pbSangSan ? ":T" : ":F"); };
        m_station.zarvo->show_message("통신 확인중" + flag(1) + flag(2));
        m_station.clock.delay_time(50ms);
    }
    show_status(unit(1), "통신 확인 끝");
}

void Dispatch::입력삭제(Unit& unit, OrderId order) {
    const int number = unit.queue.slot_of(order);
    if (number == 0)
        return m_station.user.tell(QString("삭제하지 못했습니다. ") + order_has_left, "확인", Icon::Stop);
    unit.queue.up_data(number);
    // The count goes with the order in slot 1, so it starts over when that order is deleted;
    // deleting a later one leaves it.
    if (number == 1)
        unit.batch_count = 0;
    resend(unit);
    m_station.zarvo->show_message(unit.says("삭제성공"));
}

QString Dispatch::resend(Unit& unit) {
    m_link->select(unit);
    return m_link->data_send(unit);
}

// Stops at the first queue that cannot be saved, so the user gets one message and the caller
// false.
bool Dispatch::queues_are_saved() {
    for (Unit* each : {&unit(1), &unit(2)}) {
        if (const std::optional<Error> failure = failure_of([&] { each->queue.catch_up(); })) {
            m_station.user.tell(each->title() + " 생산지시 대기열을 저장하지 못했습니다.\n\n" + failure->message() +
                                    "\n\n지금 끝내면 다음에 시작할 때 이미 대기열에서 빠진 생산지시가 다시 나옵니다. "
                                    "디스크에 자리를 만든 뒤 다시 끝내세요.",
                                "디스크 공간 부족", Icon::Stop);
            return false;
        }
    }
    return true;
}

// Unit 1 speaks in the console's message line, unit 2 in its own status.
void Dispatch::say(const Unit& unit, const QString& text) {
    unit.number == 1 ? m_station.zarvo->show_message(text) : show_status(unit, text);
}

void Dispatch::show_status(const Unit& unit, const QString& text) {
    status_changed.raise(unit.number, text);
}

void Dispatch::notify(const Error& failure) {
    m_notices->post(failure);
}

} // namespace remicon
