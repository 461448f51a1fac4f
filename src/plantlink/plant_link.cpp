#include "plantlink/plant_link.h"

#include "frame/day_log.h"
#include "plantlink/frames.h"
#include "platform/base/guard.h"
#include "platform/system/devices.h"
#include "platform/text/codepage.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QTimer>

namespace remicon {

using namespace std::chrono;

namespace {

/// Whether this report makes slot 1 leave the unit's queue.
bool takes_first_slot(const Unit& unit, const QByteArray& report) {
    if (unit.number == 2)
        return report.trimmed().left(10).toUpper().contains('N');
    return report.size() >= 16 && report[0] == STX && report.mid(11, 2) == "01" && report[15] == '1';
}

} // namespace

Unit::Unit(int number, LocalTable& table, QObject* owner)
    : number(number), queue(table), line(*new SerialLine("ocomm" + QString::number(number), owner)) {}

PlantLink::PlantLink(Station& station, Host& host, QObject* parent)
    : QObject(parent), m_station(station), m_host(host), m_first(1, station.ch_ip1, this),
      m_second(2, station.ch_ip2, this), m_batching(station, 1) {
    for (Unit* each : {&m_first, &m_second}) {
        each->on = station.config.line(each->number).is_used();
        each->line.received.on(this, [this, each](const Burst& burst) { OnComm(*each, burst); });
        each->line.lost.on(this, [this, each] {
            m_host.show_status(*each, each->title() + " 통신선이 끊어졌습니다!");
            show(each->says("통신선이 끊어졌습니다. 연결을 확인하고 프로그램을 다시 시작하세요."));
        });
    }
}

void PlantLink::open_ports() {
    for (Unit* each : {&m_first, &m_second}) {
        const LineSettings& settings = m_station.config.line(each->number);
        if (settings.is_used() && m_station.config.units() >= each->number)
            m_station.user.attempt([&] {
                const QString port = "COM" + QString::number(leading_number(settings.port));
                each->line.open(device_path(m_station.folder, port), settings.text());
            });
    }
}

QString PlantLink::data_send(Unit& unit) {
    const auto refuse = [&](const QString& why) {
        m_host.show_status(unit, unit.title() + " 통신" + why);
        return unit.title() + " 통신" + why;
    };
    if (unit.number != m_selected)
        return unit.title() + "가 선택되어 있지 않습니다.";
    if (!m_station.config.line(unit.number).is_used())
        return refuse(" 사용 안함!");
    if (!unit.on)
        return refuse(" OFF 상태!");
    if (!unit.line.is_open())
        return refuse(" 포트가 닫혀 있습니다!");

    unit.bpdata = unit.number == 1 ? bpdata_put(unit.queue) : bpdata2_put(unit.queue);
    const QByteArray frame = unit.number == 1 ? bp1_order_frame(unit.bpdata) : bp2_order_frame(unit.bpdata);
    if (unit.number == 2)
        m_host.show_status(unit, "2호기 전송중!");
    if (!unit.line.send(frame))
        return refuse(" 전송 실패!");
    if (unit.number == 2) {
        log(unit, to_codepage(u"2호기 : ") + frame);
        m_host.show_status(unit, "2호기 전송 준비 완료!");
        m_host.show_status(unit, "2호기 전송 완료!");
    }
    return {};
}

void PlantLink::switch_link(Unit& unit, bool on) {
    unit.on = on;
    if (unit.line.send(bp_link_frame(on)) && unit.number == 1)
        m_host.show_status(unit, on ? "1호기 전송 준비 완료!" : "1호기 판넬 연결 끊음!");
}

void PlantLink::bp1_send() {
    m_host.show_status(m_first, "1호기 전송중!");
    const bool sent =
        m_first.line.send(bp1_command_frame(m_first.bpdata.isEmpty() ? bpdata_put(m_first.queue) : m_first.bpdata));
    m_host.show_status(m_first, sent ? "1호기 전송 완료!" : "1호기 통신 전송 실패!");
}

void PlantLink::next_load(Unit& unit) {
    // The panel has moved on, whether or not the disk can take it.
    const std::optional<Error> unsaved = failure_of([&] { unit.queue.up_data(1); });
    if (unit.queue.slot(1)[ch_ip::lube] > 0 && !has_moved_on(unit))
        data_send(unit);
    if (unsaved)
        m_host.notify(*unsaved);
}

/// While a preview or a slow printer held a report up, the panel may have begun the next load as well. A frame would
/// hand it that load a second time, so only the last of the waiting reports is answered.
bool PlantLink::has_moved_on(Unit& unit) {
    Inbox& inbox = inbox_of(unit);
    if (inbox.handling) // Into the inbox with whatever the line has delivered meanwhile.
        QCoreApplication::sendPostedEvents(&unit.line, QEvent::MetaCall);
    return std::ranges::any_of(inbox.waiting,
                               [&](const Burst& waiting) { return takes_first_slot(unit, waiting.bytes); });
}

void PlantLink::OnComm(Unit& unit, const Burst& burst) {
    inbox_of(unit).waiting.push_back(burst);
    handle_next(unit);
}

/// A dialog inside a report runs the event loop. The unit's next reports wait for it; the other unit's are handled
/// meanwhile, which is safe because no dialog opens inside a transaction.
void PlantLink::handle_next(Unit& unit) {
    Inbox& inbox = inbox_of(unit);
    if (inbox.handling || inbox.waiting.empty())
        return;
    const QScopedValueRollback handling(inbox.handling, true);
    const Burst burst = inbox.waiting.front();
    inbox.waiting.pop_front();

    guard(this, [&] {
        if (burst.bytes.isEmpty())
            return log(unit, (unit.number == 1 ? "event1-0 rcv:" : "event 2-0 rcv:") + unit.last_received + "->");
        // The panel gets 0.2 s before it hears from us. Counted from the report's arrival, so that the pauses of a
        // noisy line cannot pile up.
        const auto waited = duration_cast<milliseconds>(steady_clock::now() - burst.ended);
        m_station.clock.delay_time(std::max(0ms, 200ms - waited));
        unit.last_received = burst.bytes;
        log(unit, "event " + QByteArray::number(unit.number) + " rcv:" + burst.bytes + "->");
        handle_report(unit, burst.bytes);
    });
    if (!inbox.waiting.empty())
        QTimer::singleShot(0, this, [this, &unit] { handle_next(unit); });
}

void PlantLink::log(const Unit& unit, const QByteArray& text) {
    if (!editlog(m_station, text))
        m_host.show_status(unit, "통신 기록 파일에 쓸 수 없습니다!");
}

void PlantLink::handle_report(Unit& unit, const QByteArray& report) {
    if (unit.queue.is_behind()) // Someone may have made room on the disk; it has been said that it is full.
        failure_of([&] { unit.queue.catch_up(); });
    if (unit.number == 1 || !unit.on)
        show(printable(from_codepage(report.left(200))));
    if (!unit.on)
        return;
    const QScopedValueRollback busy(unit.pbSangSan, true);
    if (report.count(' ') == report.size())
        show(unit.says("판넬에서 이상한 내용이 왔습니다."));
    else
        unit.number == 1 ? bp_comm1(report) : bp_comm2(report);
}

void PlantLink::bp_comm1(const QByteArray& report) {
    if (report.size() < 16 || report[0] != STX)
        return;
    const QByteArray batch = report.mid(11, 2), batches = report.mid(13, 2);
    const bool weighing = report[15] == '1', finished = report[15] == '2';
    const int number = leading_number(QString::fromLatin1(batch));

    if (weighing && (batch == "01" || batch != batches)) {
        m_first.batch_count = number;
        show(QString::number(m_first.batch_count) + "배치 계량중!");
        if (batch == "01") {
            m_first.heard = m_station.clock.now();
            start_load(m_first);
            next_load(m_first);
            follow_load(1, false);
        }
    } else if (finished && batch == batches) {
        m_first.batch_count = 0;
        show("다음차 생산가능!");
    }
    if ((weighing && number >= 2) || finished) {
        follow_load(number, finished);
        if (finished)
            m_first.heard = {};
    }
}

void PlantLink::follow_load(int batch, bool finished) {
    // A later batch or the end of a load whose first batch never came. Slot 1 may be that load, whose report was lost
    // on the line or came while the console was down, or the panel may batch a load not sent from here, whose slot 1
    // waits for its own first batch. Only the dispatcher knows which.
    if ((batch != 1 || finished) && !m_batching.continues(batch)) {
        m_first.heard = m_station.clock.now();
        if (const Row& first = m_first.queue.slot(1); !Queue::is_free(first) && !Queue::is_issued(first))
            if (m_host.first_batch_missed(m_first, m_first.queue.id_at(1), finished ? 0 : batch))
                next_load(m_first);
    }
    m_batching.follow(finished ? 0 : batch); // Whatever the answer, the load's later reports ask nothing more.
}

void PlantLink::bp_comm2(const QByteArray& report) {
    for (const char letter : report.trimmed().left(10).toUpper()) {
        if ((letter == 'B' && m_second.batch_count == 0) ||
            ((letter == 'E' || letter == 'N') && m_second.heard.isNull()))
            m_second.heard = m_station.clock.now();
        if (letter == 'B') {
            show(QString::number(++m_second.batch_count) + "배치 계량중!");
            start_load(m_second);
        } else if (letter == 'N') {
            m_second.batch_count = 0;
            show("다음차 생산가능!");
            if (const Row& first = m_second.queue.slot(1); !Queue::is_free(first) && !Queue::is_issued(first))
                m_host.load_done_unissued(m_second, m_second.queue.id_at(1));
            next_load(m_second);
            m_second.heard = {};
        } else if (letter == 'E' && m_second.batch_count > 0) {
            show(QString::number(m_second.batch_count) + " 배치 생산완료!");
        }
    }
}

void PlantLink::start_load(Unit& unit) {
    // Unit 2's issue begins with its greeting also when the panel batches a load that nobody queued.
    if (const Row& first = unit.queue.slot(1); (unit.number == 2 || !Queue::is_free(first)) && !Queue::is_issued(first))
        m_host.load_started(unit, unit.queue.id_at(1));
}

void PlantLink::show(const QString& text) {
    m_station.zarvo->show_message(text);
}

} // namespace remicon
