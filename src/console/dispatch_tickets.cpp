#include "console/dispatch.h"

// Issuing tickets: at a load's first batch, by hand, or when the link is off, and the issue that a report defers.
namespace remicon {

using namespace std::chrono_literals;

void Dispatch::offer_ticket(Unit& unit, OrderId order) {
    if (!m_station.user.ask("송장을 인쇄 합니까?"))
        return say(unit, unit.says("송장인쇄안함!"));
    if (issue_now(unit, order))
        unit.queue.remove({order, unit.queue.mortar_of(order).value_or(order)});
}

void Dispatch::수동발행(Unit& unit, OrderId order) {
    const int number = unit.queue.slot_of(order);
    if (number == 0)
        return;
    m_link->select(unit);
    if (Queue::is_issued(unit.queue.slot(number))) {
        say(unit, unit.says("이미 인쇄 하였슴"));
        return m_station.clock.delay_time(2s);
    }
    if (!m_station.user.ask(unit.title() + in_places(number, 2) + " 번 생산 자료를 인쇄합니까?", "생산입력 자료 인쇄",
                            Icon::Stop) ||
        !issue_now(unit, order))
        return;
    if (unit.on)
        m_link->data_send(unit);
    else
        unit.queue.remove({order});
    unit.binsong = false;
}

void Dispatch::prt_chk(Unit& unit) {
    if (unit.binsong)
        return;
    if (unit.on && std::exchange(unit.prt_flag, false))
        load_started(unit, unit.queue.id_at(1));
    if (std::exchange(unit.다음차, false))
        m_link->next_load(unit);
}

IssueResult Dispatch::issue(Unit& unit, OrderId order, const std::optional<QDateTime>& batched) {
    const IssueResult result = issue_ticket(
        m_station, unit, order, [&](const QString& text) { say(unit, text); }, batched);
    m_outcomes.tell_settled(unit, result.settled);
    if (result.print_failed)
        m_station.zarvo->show_message(unit.says(
            QString("송장 %1번 인쇄실패. 저장은 되었으니 재발행하세요.").arg((*result.ticket)[songjang::CONO])));
    return result;
}

bool Dispatch::issue_now(Unit& unit, OrderId order) {
    const Row slot = unit.queue.slot(unit.queue.slot_of(order));
    const IssueResult result = issue(unit, order);
    if (result.outcome == IssueResult::Issued && !result.print_failed) {
        say(unit, "총계 정리중 입니다.");
        say(unit, unit.says("송장인쇄"));
    } else if (result.outcome == IssueResult::NothingToIssue) {
        say(unit, unit.says("송장인쇄안함!"));
    } else if (result.outcome == IssueResult::NoPlan && unit.number == 2) { // Its own status line is hidden.
        m_station.zarvo->show_message(unit.says("송장 발행실패.   확인요."));
    }
    bool held = false;
    if (result.outcome == IssueResult::OtherJob) {
        m_outcomes.tell_missing(unit, slot, result);
    } else if (result.outcome == IssueResult::MaybeStored) {
        // Held with its ticket number, the order may leave the queue, where it would stand before the panel's next
        // load as one of 0 m³. The next start or issue settles it either way.
        const Row unsettled = unit.queue.slot(unit.queue.slot_of(order));
        const std::optional<Error> error = failure_of([&] { hold_order(m_station, unit, unsettled); });
        if (error)
            m_notices->post(*error);
        held = !error;
        m_outcomes.tell_unsettled(unit, unsettled);
    }
    // Later, too: the slot must leave the queue before a dialog lets the panel's next report in.
    for (const Error& failure : result.failures)
        m_notices->post(failure);
    return result.outcome == IssueResult::MaybeStored ? held : result.outcome != IssueResult::NotStored;
}

void Dispatch::load_started(Unit& unit, OrderId order) {
    ticket_load(unit, order, std::nullopt);
}

void Dispatch::ticket_load(Unit& unit, OrderId order, const std::optional<QDateTime>& batched) {
    if (std::exchange(m_last_started[unit.number - 1], order) == order)
        return;
    const Row slot = unit.queue.slot(unit.queue.slot_of(order));
    const IssueResult result = issue(unit, order, batched);
    const bool has_no_ticket = result.outcome == IssueResult::NoPlan || result.outcome == IssueResult::NotStored ||
                               result.outcome == IssueResult::OtherJob;
    if (result.outcome == IssueResult::MaybeStored) {
        // The order leaves the queue with the panel's report: it is held, with its ticket number, until the server
        // can say whether that ticket is there.
        const Row held = unit.queue.slot(unit.queue.slot_of(order));
        if (const std::optional<Error> error = failure_of([&] { hold_order(m_station, unit, held); }))
            m_notices->post(*error);
        m_outcomes.tell_unsettled(unit, held);
    } else if (has_no_ticket)
        m_outcomes.tell_missing(unit, slot, result);
    else if (!result.print_failed) // In place of the issue's progress texts.
        m_station.zarvo->show_message(QString::number(unit.batch_count) + "배치 계량중!");
    for (const Error& failure : result.failures)
        m_notices->post(failure);
}

void Dispatch::load_done_unissued(Unit& unit, OrderId order) {
    const Row slot = unit.queue.slot(unit.queue.slot_of(order));
    // No entry row can ticket a mortar alone, so it is offered here, also after an issue that failed.
    if (unit.number == 2 && slot[ch_ip::s_lube].is_zero() && !slot[ch_ip::mollube].is_zero() && slot[ch_ip::cono] == 0)
        return offer_mortar_ticket(unit, order);
    if (m_last_started[unit.number - 1] == order) // The issue has said what became of it.
        return;
    // Its first batch was lost on the line, or the console was ended while the issue's greeting was open.
    if (slot[ch_ip::s_lube].is_zero() && (unit.number == 1 || slot[ch_ip::mollube].is_zero()))
        return; // The issue would have made no ticket either.
    // The console's only entry row is unit 1's, whose ticket then needs its unit put right.
    if (slot[ch_ip::cono] == 0)
        return m_outcomes.tell_missing(
            unit, slot, "송장을 발행하기 전에 판넬이 다음 차로 넘어갔습니다",
            QString("배치 시작 보고를 받지 못했거나 송장을 발행하는 중에 프로그램이 꺼졌습니다. 같은 예정, 같은 차로 "
                    "인쇄 %1㎥, 생산량 0으로 다시 입력하면 송장만 발행됩니다.")
                    .arg(slot[ch_ip::s_lube].text(2)) +
                (unit.number == 1 ? "" : " 그 송장은 1호기로 나오니, 전체송장에서 골라 호기수정(F5)으로 고칩니다."));
    // A start that could not ask the server left the ticket's number in the slot.
    if (const std::optional<Error> error = failure_of([&] { hold_order(m_station, unit, slot); }))
        m_notices->post(*error);
    m_outcomes.tell_unsettled(unit, slot);
}

} // namespace remicon
