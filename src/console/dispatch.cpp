#include "console/dispatch.h"

#include "frame/day_log.h"
#include "plantlink/frames.h"
#include "platform/text/codepage.h"

namespace remicon {

using namespace std::chrono_literals;

namespace {

constexpr char order_has_left[] = "생산지시가 이미 대기열에서 빠졌습니다.";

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

/// How the dispatcher issues the ticket of a load that got none.
QString ticket_by_hand(const Row& slot, const IssueResult& result) {
    if (result.outcome == IssueResult::OtherJob && Queue::is_same_job(slot, *result.plan))
        // Another customer's plan of that mix would ticket the load to the wrong site.
        return QString("이 차는 지시한 규격 %1(으)로 생산되었습니다. 같은 거래처, 같은 현장에 그 규격의 예정이 "
                       "있으면 그 예정을, 없으면 사무실에 넣어 달라고 한 뒤(예정작업을 체크했다가 풀면 보입니다) "
                       "그 예정을 골라 생산량 0으로 다시 입력하면 송장만 발행됩니다.")
            .arg(slot[ch_ip::type].trimmed());
    return {};
}

} // namespace

Dispatch::Dispatch(Station& station, QObject* parent)
    : QObject(parent), m_station(station), m_link(new PlantLink(station, *this, this)),
      m_notices(new Notices(station.user, this)) {}

void Dispatch::start() {
    for (Unit* each : {&unit(1), &unit(2)})
        m_station.user.attempt([&] {
            const Settled settled = settle_interrupted_issues(m_station, *each);
            if (const QString text = left_over_text(each->queue, settled.unprinted); !text.isEmpty()) {
                m_station.zarvo->show_message(each->says(text));
                editlog(m_station, to_codepage(each->says(text)));
            }
            tell_settled(*each, {{}, settled.held, settled.held_failure});
        });
    m_link->open_ports();
}

QString Dispatch::plan_refusal(int plan) {
    return plan == 0 ? "예정 번호가 없습니다. 출하할 예정을 고른 뒤 입력하세요." : QString();
}

QString Dispatch::refusal(const Unit& unit, Decimal print, Decimal production, Decimal mortar) {
    if (print < 0 || production < 0 || mortar < 0)
        return "수량은 0보다 작을 수 없습니다.";
    // Unit 2 tickets a mortar on its own (print 0), unit 1 none.
    if (print.is_zero() && production.is_zero() && (unit.number == 1 || mortar.is_zero()))
        return "인쇄량과 생산량이 모두 0 입니다.\n생산량(㎥)을 입력하세요. 송장만 낼 때에는 인쇄량만 입력하세요.";
    if (production > largest_load(unit.number))
        return "생산량은 " + largest_load(unit.number).text(2) + " ㎥까지 입력할 수 있습니다.";
    if (failure_of([&] { ch_ip::s_lube.fit(print); }))
        return "인쇄량은 99.99 ㎥까지 입력할 수 있습니다.";
    return {};
}

void Dispatch::송장등록(Unit& unit, const Row& order, std::optional<OrderId> edited) {
    const std::optional<OrderId> id = write_order(unit, order, edited);
    if (!id)
        return;
    m_link->select(unit);
    if (!unit.on)
        return offer_ticket(unit, *id);
    // An edit that takes the production away sends nothing by itself, and the panel would batch the old order.
    const bool withdrawn =
        edited && unit.number == 1 && order[ch_ip::lube].is_zero() && unit.queue.slot_of(*id) <= Queue::panel_slots;
    send_or_issue(unit, *id);
    if (withdrawn)
        m_link->data_send(unit);
}

std::optional<OrderId> Dispatch::write_order(Unit& unit, const Row& entered, std::optional<OrderId> edited) {
    // Its plan number means the plan of this day, and the issue will hold it to that.
    Row order = Row(entered).set(ch_ip::s_date, m_station.yydate);
    if (const int number = edited ? unit.queue.slot_of(*edited) : 0; number && unit.queue.slot(number)[ch_ip::cono])
        order.copy(unit.queue.slot(number), {ch_ip::s_date}); // The day of a ticket that the server may hold.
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
    const Row slot = unit.queue.slot(number);
    const bool complete = !slot[ch_ip::cno].isEmpty() && !Queue::is_free(slot), batched = !slot[ch_ip::lube].is_zero();

    if (unit.number == 2) { // Its timer sends the frame.
        if (!complete || !batched)
            say(unit, unit.says("송장인쇄안함!"));
    } else if (complete && batched && number <= Queue::panel_slots) {
        wait_for_reports();
        if (m_link->data_send(unit).isEmpty())
            show_status(unit, unit.batch_count == 0 ? "  1호기 생산 대기중!! " : "  1호기 생산 생산 중!! ");
    } else if (complete && !batched && !slot[ch_ip::s_lube].is_zero()) {
        if (issue_now(unit, order)) {
            unit.queue.remove({order});
        } else if (const int left = unit.queue.slot_of(order); left && unit.queue.slot(left)[ch_ip::cono] == 0) {
            // No ticket was stored. Left queued, an order with nothing to batch would reach the panel as a load of
            // 0 m³ and hold up the loads behind it; the dispatcher enters it again.
            report_missing_ticket(unit, slot, {});
            unit.queue.remove({order});
        }
    }
}

void Dispatch::offer_ticket(Unit& unit, OrderId order) {
    if (!m_station.user.ask("송장을 인쇄 합니까?"))
        return say(unit, unit.says("송장인쇄안함!"));
    if (issue_now(unit, order))
        unit.queue.remove({order, unit.queue.mortar_of(order).value_or(order)});
}

void Dispatch::wait_for_reports() {
    const auto busy = [this] { return unit(1).pbSangSan || unit(2).pbSangSan; };
    if (!busy())
        return;
    show_status(unit(1), "통신 확인중");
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
    if (number == 1)
        unit.batch_count = 0;
    resend(unit);
    m_station.zarvo->show_message(unit.says("삭제성공"));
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

QString Dispatch::resend(Unit& unit) {
    m_link->select(unit);
    return m_link->data_send(unit);
}

void Dispatch::prt_chk(Unit& unit) {
    if (unit.binsong)
        return;
    if (unit.on && std::exchange(unit.prt_flag, false))
        load_started(unit, unit.queue.id_at(1));
    if (std::exchange(unit.다음차, false))
        m_link->next_load(unit);
}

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

IssueResult Dispatch::issue(Unit& unit, OrderId order) {
    const IssueResult result = issue_ticket(m_station, unit, order, [&](const QString& text) { say(unit, text); });
    tell_settled(unit, result.settled);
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
        report_missing_ticket(unit, slot, other_job(m_station, slot, result), ticket_by_hand(slot, result));
    } else if (result.outcome == IssueResult::MaybeStored) {
        // Held with its ticket number, the order may leave the queue, where it would stand before the panel's next
        // load as one of 0 m³. The next start or issue settles it either way.
        const Row unsettled = unit.queue.slot(unit.queue.slot_of(order));
        const std::optional<Error> error = failure_of([&] { hold_order(m_station, unit, unsettled); });
        if (error)
            m_notices->post(*error);
        held = !error;
        report_unsettled_ticket(unit, unsettled);
    }
    // Later, too: the slot must leave the queue before a dialog lets the panel's next report in.
    for (const Error& failure : result.failures)
        m_notices->post(failure);
    return result.outcome == IssueResult::MaybeStored ? held : result.outcome != IssueResult::NotStored;
}

void Dispatch::load_started(Unit& unit, OrderId order) {
    if (std::exchange(m_last_started[unit.number - 1], order) == order)
        return;
    const Row slot = unit.queue.slot(unit.queue.slot_of(order));
    const IssueResult result = issue(unit, order);
    const bool has_no_ticket = result.outcome == IssueResult::NoPlan || result.outcome == IssueResult::NotStored ||
                               result.outcome == IssueResult::OtherJob;
    if (result.outcome == IssueResult::MaybeStored) {
        // The order leaves the queue with the panel's report: it is held, with its ticket number, until the server
        // can say whether that ticket is there.
        const Row held = unit.queue.slot(unit.queue.slot_of(order));
        if (const std::optional<Error> error = failure_of([&] { hold_order(m_station, unit, held); }))
            m_notices->post(*error);
        report_unsettled_ticket(unit, held);
    } else if (has_no_ticket)
        report_missing_ticket(unit, slot, other_job(m_station, slot, result), ticket_by_hand(slot, result));
    else if (!result.print_failed) // In place of the issue's progress texts.
        m_station.zarvo->show_message(QString::number(unit.batch_count) + "배치 계량중!");
    for (const Error& failure : result.failures)
        m_notices->post(failure);
}

void Dispatch::load_done_unissued(Unit& unit, OrderId order) {
    if (m_last_started[unit.number - 1] == order) // The issue has said what became of it.
        return;
    // Its first batch was lost on the line, or the console was ended while the issue's greeting was open.
    const Row slot = unit.queue.slot(unit.queue.slot_of(order));
    if (slot[ch_ip::s_lube].is_zero() && (unit.number == 1 || slot[ch_ip::mollube].is_zero()))
        return; // The issue would have made no ticket either.
    // The console's only entry row is unit 1's, whose ticket then needs its unit put right.
    if (slot[ch_ip::cono] == 0)
        return report_missing_ticket(
            unit, slot, "송장을 발행하기 전에 판넬이 다음 차로 넘어갔습니다",
            QString("배치 시작 보고를 받지 못했거나 송장을 발행하는 중에 프로그램이 꺼졌습니다. 같은 예정, 같은 차로 "
                    "인쇄 %1㎥, 생산량 0으로 다시 입력하면 송장만 발행됩니다.")
                    .arg(slot[ch_ip::s_lube].text(2)) +
                (unit.number == 1 ? "" : " 그 송장은 1호기로 나오니, 전체송장에서 골라 호기수정(F5)으로 고칩니다."));
    // A start that could not ask the server left the ticket's number in the slot.
    if (const std::optional<Error> error = failure_of([&] { hold_order(m_station, unit, slot); }))
        m_notices->post(*error);
    report_unsettled_ticket(unit, slot);
}

void Dispatch::report_missing_ticket(const Unit& unit, const Row& slot, const QString& why, const QString& how) {
    const QString load = load_of(slot);
    const QString text = unit.says("송장 발행실패.   확인요. 송장 없음: ") + load + (why.isEmpty() ? "" : " - " + why);
    m_station.zarvo->show_message(text);
    editlog(m_station, to_codepage(text));
    m_notices->post(unit.title() + "에서 생산 중인 차의 송장을 발행하지 못했습니다.\n\n" + load + "\n" + job_of(slot) +
                        (why.isEmpty() ? "" : "\n\n" + why + ".") + "\n\n" +
                        (how.isEmpty() ? "원인을 해결한 뒤 생산량 0으로 다시 입력하면 송장만 발행됩니다." : how),
                    "송장 없음");
}

void Dispatch::report_unsettled_ticket(const Unit& unit, const Row& slot) {
    const int ticket = slot[ch_ip::cono];
    const QString text = unit.says(QString("송장 %1번 저장 확인 안 됨: ").arg(ticket)) + load_of(slot) +
                         ". 저장되었을 수 있으니 다시 입력하기 전에 전체송장에서 확인하세요.";
    m_station.zarvo->show_message(text);
    editlog(m_station, to_codepage(text));
    m_notices->post(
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

void Dispatch::tell_settled(const Unit& unit, const Settled& settled) {
    for (const int ticket : settled.unprinted) {
        const QString text =
            unit.says(QString("송장 %1번은 저장되었으나 인쇄되지 않았습니다. 재발행하세요.").arg(ticket));
        m_station.zarvo->show_message(text);
        editlog(m_station, to_codepage(text));
    }
    for (const auto& [slot, stored] : settled.held) {
        const int ticket = slot[ch_ip::cono];
        if (!stored) {
            report_missing_ticket(unit, slot, QString("송장 %1번은 저장되지 않았습니다").arg(ticket));
            continue;
        }
        const QString text = unit.says(QString("송장 %1번은 저장되어 있습니다: ").arg(ticket)) + load_of(slot) +
                             ". 인쇄되지 않았으니 전체송장에서 재발행하세요.";
        m_station.zarvo->show_message(text);
        editlog(m_station, to_codepage(text));
        m_notices->post(QString("저장되었는지 알 수 없던 송장 %1번은 저장되어 있습니다.\n\n").arg(ticket) +
                            load_of(slot) + "\n" + job_of(slot) +
                            "\n\n인쇄되지 않았으니 전체송장에서 재발행하세요. 그사이 다시 입력해 송장이 또 "
                            "나왔다면 하나를 삭제하세요.",
                        "송장 확인");
    }
    if (settled.held_failure)
        m_notices->post(*settled.held_failure);
}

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
