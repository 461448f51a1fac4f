#include "console/hand_ticket.h"

#include "platform/text/dates.h"

namespace remicon {

HandTicket hand_ticket_of(const Row& slot, QDate day, const QDateTime& batched) {
    const QString own = slot[ch_ip::time].trimmed();
    const bool has_own = !own.isEmpty() && !own.contains(u'-');
    const QDate queued_on = slot[ch_ip::s_date]; // The ticket's day, once the dispatcher has gone back to it.
    return {.plan = QString("예정 %1번").arg(slot[ch_ip::code]),
            .truck = slot[ch_ip::cno].trimmed(),
            .print = slot[ch_ip::s_lube],
            .time = has_own             ? own
                    : batched.isValid() ? hhmm(queued_on.isValid() ? queued_on : day, batched)
                                        : QString(),
            .time_is = has_own ? "지시에 넣은 시각" : "배치한 시각"};
}

QString plan_named(const Row& plan) {
    using namespace yejung;
    return QString("예정 %1번(%2 / %3, %4)")
        .arg(plan[CODE])
        .arg(plan[SAHO].trimmed(), plan[HYUN].trimmed(), plan[BHAP].trimmed());
}

QString hand_ticket_route(const HandTicket& ticket) {
    // A click on the row that is current already fills nothing. Up from the truck box comes the production box, then
    // the print box; Enter goes on to the next box.
    return QString(
               "송장만 발행하는 순서:\n"
               "1. 예정 목록에서 %1의 줄을 누르거나 화살표로 고릅니다. 입력 줄의 예 칸과 현장명이 그 예정인지 "
               "봅니다(아니면 다른 줄로 옮겼다가 돌아옵니다).\n"
               "2. F5를 누르고 위쪽 화살표(↑)를 두 번 눌러 인쇄 칸에 %2, Enter, 생산 칸에 0, Enter를 누릅니다.\n"
               "3. 차번 칸에 %3, Enter, 그 오른쪽 시간 칸에 %4, Enter를 누릅니다.\n"
               "4. \"1번 판넬로 생산지시를 전송 합니다.\"에 예로 답합니다. 판넬연결을 끈 때에는 \"송장을 인쇄 "
               "합니까?\"에도 예로 답합니다.\n"
               "판넬에는 가지 않고 송장만 %5 나옵니다. 인쇄, 생산, 시간 칸의 값은 남으니, 다음 차는 예정 목록에서 예정을 "
               "다시 고른 뒤 넣습니다.")
        .arg(
            ticket.plan, ticket.print.text(2), ticket.truck,
            ticket.time.isEmpty()
                ? "그 차를 배치한 시각을 0930처럼 네 자리로 넣고(sedbf 폴더의 그날 기록 SE날짜.TXT에 판넬 보고의 시각이 "
                  "있습니다)"
                : ticket.time + "(" + ticket.time_is + ")",
            ticket.time.isEmpty() ? QString("그 시각으로") : ticket.time + " 시각으로");
}

} // namespace remicon
