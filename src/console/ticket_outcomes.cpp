#include "console/ticket_outcomes.h"

#include "console/hand_ticket.h"
#include "frame/day_log.h"
#include "plans/plan_rules.h"
#include "platform/text/codepage.h"

namespace remicon {

namespace {

/// What a killed run has left for the dispatcher to do. A ticketed order that the panel has batched already would
/// take the next load's report, and only the dispatcher knows whether it has been batched.
QString left_over_text(const Queue& queue, const std::vector<int>& unprinted) {
    for (const Queue::Slot& slot : queue.all()) {
        if (!Queue::is_issued(slot.row))
            continue;
        const int ticket = slot.row[ch_ip::cono];
        const QString state = std::ranges::count(unprinted, ticket) > 0
                                  ? "송장 %1번은 저장되었으나 인쇄되지 않았습니다. 재발행하세요."
                                  : "송장 %1번은 이미 발행되었습니다. 인쇄를 확인하세요.";
        return state.arg(ticket) + QString(" 생산한 차이면 %1번 생산지시를 삭제하세요.").arg(queue.slot_of(slot.id));
    }
    return {};
}

QString load_of(const Row& slot) {
    return QString("예정 %1번, 차량 %2, %3㎥")
        .arg(slot[ch_ip::code])
        .arg(slot[ch_ip::cno], slot[ch_ip::s_lube].text(2));
}

QString job_of(const Row& slot) {
    return slot[ch_ip::saho] + " / " + slot[ch_ip::hyun];
}

/// An order with nothing to batch, which went to no panel: its mix is only what the entry row held, and no truck was
/// loaded by it.
bool is_ticket_only(const Row& slot) {
    return slot[ch_ip::lube].is_zero() && !slot[ch_ip::s_lube].is_zero();
}

/// How the job that an order was queued for differs from what its plan number stands for now.
QString other_job(const Station& station, const Row& slot, const IssueResult& result) {
    if (result.outcome != IssueResult::NoPlan && result.outcome != IssueResult::OtherJob)
        return {};
    const QDate queued_on = slot[ch_ip::s_date];
    QString text = queued_on.isValid() && queued_on != station.yydate
                       ? QString("%1 작업인데 보고 있는 날짜가 %2입니다")
                             .arg(queued_on.toString("yyyy.MM.dd"), station.yydate.toString("yyyy.MM.dd"))
                       : QString();
    if (result.outcome != IssueResult::OtherJob)
        return text;
    const Row& plan = *result.plan;
    if (Queue::is_same_job(slot, plan)) // The office has changed the plan's mix since the order was queued.
        return QString("예정의 규격이 바뀌었습니다: %1 → %2") // Short enough for the message line.
            .arg(slot[ch_ip::type].trimmed(), plan[yejung::BHAP].trimmed());
    const QString named =
        QString("%1 예정 %2번").arg(plan[yejung::DATE].toString("yyyy.MM.dd")).arg(plan[yejung::CODE]);
    return text + (text.isEmpty() ? "" : ", ") + named + "은 " + (text.isEmpty() ? "지금 다른 작업입니다: " : "") +
           plan[yejung::SAHO] + " / " + plan[yejung::HYUN];
}

/// The working day's plan to which the load may be ticketed: its own, or another of the customer, site and mix that it
/// was queued with. A ticket only goes to its own plan as the plan is now. A finished plan would clear the entry row.
std::optional<Row> plan_for(const Station& station, const Row& slot) {
    const auto fits = [&](const Row& plan) { return Queue::is_queued_for(slot, plan) && !is_finished(plan); };
    const View& plans = station.chul_yejung;
    if (const std::optional<Row> own = plans.find(equals(yejung::CODE, slot[ch_ip::code]));
        own && (fits(*own) || (is_ticket_only(slot) && Queue::is_same_job(slot, *own) && !is_finished(*own))))
        return own;
    return plans.find(fits);
}

/// How the dispatcher issues the ticket of a load that got none, after `first`.
QString ticket_by_hand(const Station& station, const Unit& unit, const Row& slot, const QDateTime& batched,
                       QString first) {
    HandTicket ticket = hand_ticket_of(slot, station.yydate, batched);
    const QDate queued_on = slot[ch_ip::s_date];
    if (queued_on.isValid() && queued_on != station.yydate) {
        // A click leaves the cursor where it fell in the box's mask, and the digits would make another date: reached by
        // keys, the box has its whole text chosen.
        first += QString(" 먼저 예정 목록에서 Shift+Tab 네 번으로 왼쪽 위 날짜 칸에 가서 %1, Enter를 눌러 날짜를 "
                         "%2(으)로 돌립니다.")
                     .arg(queued_on.toString("yyyyMMdd"), queued_on.toString("yyyy.MM.dd"));
    } else if (const std::optional<Row> plan = plan_for(station, slot)) {
        ticket.plan = plan_named(*plan);
    } else {
        first += QString(" 예정 목록에 %1 / %2, 규격 %3의 예정이 없으니 사무실에 넣어 달라고 합니다. 넣었으면 예정 "
                         "목록에서 Shift+Tab 두 번, Space로 예정작업을 체크하고, 예정 패널의 No 칸에서 Shift+Tab 두 "
                         "번, Space로 체크를 풀면 예정 목록에 나옵니다.")
                     .arg(slot[ch_ip::saho].trimmed(), slot[ch_ip::hyun].trimmed(), slot[ch_ip::type].trimmed());
        ticket.plan = "그 예정";
    }
    // The console's only entry row is unit 1's.
    const QString other_unit = unit.number == 1 ? ""
                                                : "\n그 송장은 1호기로 나오니, 전체송장에서 그 송장을 골라 F5를 누르고 "
                                                  "\"호기 수정 하시겠습니까?\"에 예로 답해 2호기로 고칩니다.";
    return first.trimmed() + "\n\n" + hand_ticket_route(ticket) + other_unit;
}

/// What must be done before a ticket can be issued by hand.
QString first_of(const Row& slot, const IssueResult& result) {
    if (result.outcome == IssueResult::OtherJob && Queue::is_same_job(slot, *result.plan) && is_ticket_only(slot))
        return QString(
                   "이 지시는 판넬에 가지 않았으니 규격 %1은(는) 예정을 다시 읽기 전의 입력 줄에 있던 것입니다. 차에 "
                   "실은 규격이 지금의 %2이면 그대로, 아니면 사무실에 물은 뒤 발행합니다.")
            .arg(slot[ch_ip::type].trimmed(), (*result.plan)[yejung::BHAP].trimmed());
    if (result.outcome == IssueResult::OtherJob && Queue::is_same_job(slot, *result.plan))
        // Another customer's plan of that mix would ticket the load to the wrong site.
        return QString("이 차는 지시한 규격 %1(으)로 생산되었으니, 송장도 같은 거래처, 같은 현장의 그 규격 예정으로 "
                       "발행합니다.")
            .arg(slot[ch_ip::type].trimmed());
    if (result.outcome == IssueResult::OtherJob || result.outcome == IssueResult::NoPlan)
        return "송장은 지시한 거래처, 현장, 규격의 예정으로 발행합니다.";
    return "원인을 해결한 뒤 송장을 발행합니다.";
}

} // namespace

void TicketOutcomes::tell_missing(const Unit& unit, const Row& slot, const QDateTime& batched,
                                  const IssueResult& result) {
    tell_missing(unit, slot, batched, other_job(m_station, slot, result), first_of(slot, result));
}

void TicketOutcomes::tell_missing(const Unit& unit, const Row& slot, const QDateTime& batched, const QString& why,
                                  const QString& first) {
    const QString load = load_of(slot);
    const QString text = unit.says("송장 발행실패.   확인요. 송장 없음: ") + load + (why.isEmpty() ? "" : " - " + why);
    m_station.zarvo->show_message(text);
    editlog(m_station, to_codepage(text));
    const QString whose = is_ticket_only(slot) ? "의 송장만 발행하는 지시(생산 0)" : "에서 생산 중인 차";
    m_notices.post(unit.title() + whose + "의 송장을 발행하지 못했습니다.\n\n" + load + "\n" + job_of(slot) +
                       (why.isEmpty() ? "" : "\n\n" + why + ".") + "\n\n" +
                       ticket_by_hand(m_station, unit, slot, batched,
                                      first.isEmpty() ? "원인을 해결한 뒤 송장을 발행합니다." : first),
                   "송장 없음");
}

void TicketOutcomes::tell_unsettled(const Unit& unit, const Row& slot) {
    const int ticket = slot[ch_ip::cono];
    const QString text = unit.says(QString("송장 %1번 저장 확인 안 됨: ").arg(ticket)) + load_of(slot) +
                         ". 저장되었을 수 있으니 다시 입력하기 전에 전체송장에서 확인하세요.";
    m_station.zarvo->show_message(text);
    editlog(m_station, to_codepage(text));
    m_notices.post(
        unit.title() +
            QString("에서 생산 중인 차의 송장 %1번을 저장하는 중에 서버와의 연결이 끊어져, 저장되었는지 알 수 "
                    "없습니다.\n\n")
                .arg(ticket) +
            load_of(slot) + "\n" + job_of(slot) +
            QString("\n\n저장되었을 수 있으니 다시 입력하기 전에 전체송장에서 송장 %1번을 확인하세요. 프로그램을 다시 "
                    "시작하면 저장되었는지 확인합니다.")
                .arg(ticket),
        "송장 확인");
}

void TicketOutcomes::tell_settled(const Unit& unit, const Settled& settled) {
    for (const int ticket : settled.unprinted) {
        const QString text =
            unit.says(QString("송장 %1번은 저장되었으나 인쇄되지 않았습니다. 재발행하세요.").arg(ticket));
        m_station.zarvo->show_message(text);
        editlog(m_station, to_codepage(text));
    }
    for (const auto& [slot, stored] : settled.held) {
        const int ticket = slot[ch_ip::cono];
        if (!stored) {
            // When its load was batched is known to nobody but the day log.
            tell_missing(unit, slot, {}, QString("송장 %1번은 저장되지 않았습니다").arg(ticket));
            continue;
        }
        const QString text = unit.says(QString("송장 %1번은 저장되어 있습니다: ").arg(ticket)) + load_of(slot) +
                             ". 인쇄되지 않았으니 전체송장에서 재발행하세요.";
        m_station.zarvo->show_message(text);
        editlog(m_station, to_codepage(text));
        m_notices.post(QString("저장되었는지 알 수 없던 송장 %1번은 저장되어 있습니다.\n\n").arg(ticket) +
                           load_of(slot) + "\n" + job_of(slot) +
                           "\n\n인쇄되지 않았으니 전체송장에서 재발행하세요. 그사이 다시 입력해 송장이 또 "
                           "나왔다면 하나를 삭제하세요.",
                       "송장 확인");
    }
    if (settled.held_failure)
        m_notices.post(*settled.held_failure);
}

void TicketOutcomes::tell_left_over(const Unit& unit, const Settled& settled) {
    if (const QString text = left_over_text(unit.queue, settled.unprinted); !text.isEmpty()) {
        m_station.zarvo->show_message(unit.says(text));
        editlog(m_station, to_codepage(unit.says(text)));
    }
    tell_settled(unit, {{}, settled.held, settled.held_failure});
}

} // namespace remicon
