/*
 * Turns a gap in the panel's reports into a question for the dispatcher and acts on the answer.
 * Both entry points copy the order's slot, build a text that names the load, and put it on the
 * message line and in the day log before they ask. A yes to a missed first batch goes through
 * `ticket_load`, which skips the order it last handled on that unit. The mortar question calls
 * `issue` directly and comes back after each refusal. Both pass `unit.heard`, the time of the
 * panel's report, as the time of batching.
 */
#include "console/dispatch.h"
#include "frame/day_log.h"
#include "platform/text/codepage.h"

// Loads whose ticket the panel's reports did not bring about: on unit 1 a load whose first batch never came, on unit 2
// a load of mortar alone that was finished without its ticket. Neither is issued or removed on a guess: the
// dispatcher, who sees the truck, answers once.
namespace remicon {
namespace {

QString hours(const QDateTime& moment) {
    return moment.toString("HH:mm");
}

QString job_of(const Row& slot) {
    return slot[ch_ip::saho] + " / " + slot[ch_ip::hyun];
}

/// A mortar slot of unit 1 has no truck and no ticket: the mortar goes in the order's truck, on its ticket.
bool is_mortar_slot(const Row& slot) {
    return slot[ch_ip::s_lube].is_zero() && slot[ch_ip::cno].isEmpty();
}

QString concrete_of(const Row& slot) {
    if (is_mortar_slot(slot))
        return QString("예정 %1번, 몰탈 %2㎥ (배합 %3 %4)")
            .arg(slot[ch_ip::code])
            .arg(slot[ch_ip::lube].text(2), slot[ch_ip::bcode].trimmed(), slot[ch_ip::type].trimmed());
    // The plan number goes in first, and the two texts then fill %2 and %3 in a single pass, so a
    // percent sign in a truck's text is not taken for a placeholder.
    return QString("예정 %1번, 차량 %2, %3㎥")
        .arg(slot[ch_ip::code])
        .arg(slot[ch_ip::cno], slot[ch_ip::s_lube].text(2));
}

QString mortar_of(const Row& slot) {
    return QString("예정 %1번, 차량 %2, 몰탈 %3㎥ (배합 %4 %5)")
        .arg(slot[ch_ip::code])
        .arg(slot[ch_ip::cno], slot[ch_ip::mollube].text(2), slot[ch_ip::m_bcode].trimmed(),
             slot[ch_ip::m_bhap].trimmed());
}

} // namespace

void Dispatch::record(const QString& text) {
    m_station.zarvo->show_message(text);
    editlog(m_station, to_codepage(text));
}

// True means that the dispatcher confirmed the load, not that a ticket was issued: the outcome of
// `ticket_load` is told to the dispatcher but does not change the result. False leaves slot 1 as
// it is.
bool Dispatch::first_batch_missed(Unit& unit, OrderId order, int batch) {
    const Row slot = unit.queue.slot(unit.queue.slot_of(order));
    const QString heard = hours(unit.heard);
    // Batch 0 stands for the report that production is finished; a 3 reads "3배치".
    const QString report = batch == 0 ? QString("생산완료") : QString("%1배치").arg(batch);
    const QString named =
        unit.says("첫 배치 보고 없음: 대기 1번 ") + concrete_of(slot) + " - " + heard + " " + report + " 보고";
    // Recorded before the question opens, so the day log has the missed report whatever the
    // answer, or if none comes.
    record(named);
    const bool batched = m_station.user.ask(
        QString("%1 판넬이 %2에 %3 보고를 보냈으나, 그 생산의 첫 배치 보고는 받지 못했습니다.\n\n대기 1번: %4\n%5\n\n"
                "%6\n\n판넬이 여기서 보내지 않은 차를 생산하고 있으면 아니오: 대기 1번을 그대로 둡니다.%7")
            .arg(unit.title(), heard, report, concrete_of(slot), job_of(slot),
                 is_mortar_slot(slot)
                     ? QString("판넬이 생산하는 것이 이 몰탈이면 예: 대기열에서 뺍니다. 몰탈은 앞 차의 "
                               "송장에 실려 있습니다.")
                     : "판넬이 생산하는 차가 이 차이면 예: 지금 송장을 발행하고 대기열에서 뺍니다. "
                       "출하시각은 보고를 받은 " +
                           heard + "에 배차 간격을 더해 찍습니다.",
                 is_mortar_slot(slot) ? "" : " 그 송장은 이 차의 첫 배치 때 나옵니다."),
        "첫 배치 보고 없음", Icon::Warning);
    if (!batched) {
        record(named + " - 대기 1번 그대로 둠");
        return false;
    }
    editlog(m_station, to_codepage(named + " - 송장 발행"));
    // The report's time goes along because the first batch itself was not heard. If this order was
    // already the last one started on the unit, the call does nothing, and the load still counts
    // as confirmed.
    ticket_load(unit, order, unit.heard);
    return true;
}

// Repeats the question until the dispatcher says no, the ticket may have been stored, or the issue
// ends without one of the three refusals below. It calls `issue` and not `ticket_load`, which
// would drop every attempt after the first for the same order.
void Dispatch::offer_mortar_ticket(Unit& unit, OrderId order) {
    const Row slot = unit.queue.slot(unit.queue.slot_of(order));
    const QString heard = hours(unit.heard);
    const QString named = unit.says("송장 발행실패.   확인요. 송장 없음: ") + mortar_of(slot) + " - " + heard + " 생산";
    record(named);
    const QString question =
        unit.title() +
        QString("에서 생산한 몰탈의 송장을 발행하지 못했습니다.\n\n%1\n%2\n\n송장을 발행하기 전에 판넬이 다음 차로 "
                "넘어갔습니다. 배치 시작 보고를 받지 못했거나 송장을 발행하는 중에 프로그램이 꺼졌습니다.\n\n"
                "몰탈만 실은 차의 송장은 입력 줄에서 낼 수 없습니다. 예를 누르면 지금 %3 몰탈 %4㎥의 송장을 "
                "발행합니다. 출하시각은 판넬이 보고한 %5에 배차 간격을 더해 찍습니다.")
            .arg(mortar_of(slot), job_of(slot), unit.title(), slot[ch_ip::mollube].text(2), heard);
    // The order waits in its slot while the dispatcher puts right what the issue refused, and is asked again.
    for (QString refused;;) {
        if (!m_station.user.ask(question + refused, "송장 없음", Icon::Warning))
            return record(named + " - 발행 안 함");
        editlog(m_station, to_codepage(named + " - 송장 발행"));
        const IssueResult result = issue(unit, order, unit.heard);
        for (const Error& failure : result.failures)
            m_notices->post(failure);
        if (result.outcome == IssueResult::MaybeStored) {
            // Read again after the issue: the copy from the top of the method predates it, and the
            // order has to be held with the ticket number that the issue left in the slot.
            const Row held = unit.queue.slot(unit.queue.slot_of(order));
            if (const std::optional<Error> error = failure_of([&] { hold_order(m_station, unit, held); }))
                m_notices->post(*error);
            // No further question here: another issue could write a second ticket for a load whose
            // first one may be on the server.
            return m_outcomes.tell_unsettled(unit, held);
        }
        if (result.outcome != IssueResult::NoPlan && result.outcome != IssueResult::OtherJob &&
            result.outcome != IssueResult::NotStored)
            return;
        // `result.plan` is read for OtherJob alone, and the first failure only when the list has
        // one, so a NotStored without failures gives a text that ends at the colon.
        const QString why =
            result.outcome == IssueResult::NoPlan ? QString("%1 예정에 %2번이 없습니다.")
                                                        .arg(m_station.yydate.toString("yyyy.MM.dd"))
                                                        .arg(slot[ch_ip::code])
            : result.outcome == IssueResult::OtherJob
                ? QString("예정 %1번이 지금은 %2 / %3, %4입니다.")
                      .arg(slot[ch_ip::code])
                      .arg((*result.plan)[yejung::SAHO], (*result.plan)[yejung::HYUN], (*result.plan)[yejung::BHAP])
                : "송장을 저장하지 못했습니다: " +
                      (result.failures.empty() ? QString() : result.failures.front().message());
        record(named + " - " + why);
        // Replaces the previous reason, so the next question shows only why the latest attempt was
        // refused.
        refused = "\n\n발행하지 못했습니다. " + why + " 원인을 해결한 뒤 예를 누르면 다시 발행합니다.";
    }
}

} // namespace remicon
