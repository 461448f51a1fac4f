/*
 * Plays the panel's side of the serial line as a small state machine. Bytes gather in m_unread
 * until receive can cut out a whole frame; a link frame switches m_linked, and an order frame that
 * passes its checks replaces the queue through hold. From the first accepted order frame on, a
 * timer calls step, which weighs one batch per tick and reports it on the line. An m_batch of 0
 * means that no load is running, and only then are the queue and the link consulted for a new one.
 */
#include "panel.h"

#include "platform/text/codepage.h"

#include <QTime>

#include <iostream>

namespace remicon {
namespace {

constexpr char STX = 0x02, ETX = 0x03, EOT = 0x04;
// Sizes of whole frames. Unit 1's is STX, three rows of 43 bytes, ETX, four checksum digits and
// EOT: 1 + 129 + 1 + 4 + 1 = 136.
constexpr int link_frame_size = 4, unit1_frame_size = 136, unit2_frame_size = 172;
constexpr int hundredths_per_batch = 300;

void say(const QString& text) {
    std::cout << (QTime::currentTime().toString() + "  " + text).toStdString() << std::endl;
}

} // namespace

QString Panel::Order::text() const {
    return QString("mix %1, %2 m3, truck %3, %4").arg(mix, QString::number(hundredths / 100.0, 'f', 2), truck, site);
}

Panel::Panel(PseudoTerminal& line, int unit, std::chrono::milliseconds batch_time) : m_line(line), m_unit(unit) {
    m_batching.setInterval(batch_time);
    connect(&m_batching, &QTimer::timeout, this, [this] { step(); });
    line.received.on(this, [this](const QByteArray& bytes) { receive(bytes); });
}

void Panel::receive(const QByteArray& bytes) {
    m_unread += bytes;
    while (m_unread.contains(ETX)) {
        // Starts at the last STX before the ETX, so that noise or a broken frame ahead of it is
        // dropped. Without an STX, lastIndexOf gives -1 and the start falls back to 0.
        const qsizetype end = m_unread.indexOf(ETX), start = std::max<qsizetype>(0, m_unread.lastIndexOf(STX, end));
        const bool is_link_frame = end - start + 1 == link_frame_size && m_unread[start + 1] == '8';
        // Unit 1's order frames go on for five bytes after the ETX. Until those have arrived the
        // bytes stay in m_unread for the next call.
        const qsizetype frame_end = is_link_frame || m_unit == 2 ? end + 1 : end + 6;
        if (m_unread.size() < frame_end)
            return;
        const QByteArray frame = m_unread.mid(start, frame_end - start);
        m_unread.remove(0, frame_end);
        if (is_link_frame) {
            m_linked = frame[2] == '1';
            say(m_linked ? "link on" : "link off");
        } else {
            m_unit == 1 ? take_unit1_frame(frame) : take_unit2_frame(frame);
        }
    }
}

void Panel::take_unit1_frame(const QByteArray& frame) {
    if (frame.size() != unit1_frame_size || frame.front() != STX || frame.back() != EOT)
        return say(QString("REFUSED: a frame of %1 bytes").arg(frame.size()));
    // The sum runs from STX through ETX. Bytes are added as unsigned, since Korean text has values
    // above 127 that a signed char would subtract. A sum of 6699 must stand in the frame as 1A2B.
    int sum = 0;
    for (const char byte : frame.first(unit1_frame_size - 5))
        sum += static_cast<quint8>(byte);
    if (frame.mid(unit1_frame_size - 5, 4) != QByteArray::number(sum, 16).toUpper())
        return say("REFUSED: wrong checksum");

    std::deque<Order> orders;
    // In a row the mix is at 10, the amount in hundredths at 15, the truck at 19 and the site at
    // 23. An amount of 0600 is 6.00 m3. A row whose first ten digits are zero is empty.
    for (const int start : {1, 44, 87})
        if (const QByteArray row = frame.mid(start, 43); row.first(10).toInt() != 0)
            orders.push_back(
                {row.mid(10, 4), row.mid(19, 4), from_codepage(row.mid(23, 18)).trimmed(), row.mid(15, 4).toInt()});
    hold(orders);
}

void Panel::take_unit2_frame(const QByteArray& frame) {
    if (frame.size() != unit2_frame_size || frame.front() != STX || frame.mid(53, 11) != "0000000000 ")
        return say(QString("REFUSED: a frame of %1 bytes").arg(frame.size()));
    std::deque<Order> orders;
    // The rows are not evenly spaced: the eleven fixed characters checked above lie between the
    // first and the second. A row is skipped when its amount is 0.00 and it is blank from 12 on.
    // An amount of 6.00 loses its point and becomes 600.
    for (const int start : {1, 64, 116})
        if (const QByteArray row = frame.mid(start, 52); !row.mid(12).trimmed().isEmpty() || row.mid(4, 4) != "0.00")
            orders.push_back({row.first(4), row.mid(8, 4), from_codepage(row.mid(32, 20)).trimmed(),
                              row.mid(4, 4).replace('.', "").toInt()});
    hold(orders);
}

void Panel::hold(std::deque<Order> orders) {
    m_orders = std::move(orders);
    for (int number = 1; const Order& order : m_orders)
        say(QString("holds %1: ").arg(number++) + order.text());
    if (m_orders.empty())
        say("holds no order");
    // A running timer is not restarted, so a frame that comes in during a load does not put off
    // the next batch.
    if (!m_batching.isActive())
        m_batching.start();
}

void Panel::step() {
    if (m_batch == 0) {
        if (m_orders.empty() || m_orders.front().hundredths == 0 || !m_linked)
            return;
        say("starts " + m_orders.front().text());
        // Rounds up: 700 hundredths make (700 + 299) / 300 = 3 batches. The count is fixed here,
        // so a later frame does not change the load under way.
        m_batches = (m_orders.front().hundredths + hundredths_per_batch - 1) / hundredths_per_batch;
    }
    // The end takes a tick of its own after the last batch. Two batches give the reports 1 of 2, 2
    // of 2 and then finished, with m_batch still at 2.
    const bool finished = m_batch == m_batches;
    m_batch += finished ? 0 : 1;
    say(finished ? "load finished" : QString("weighs batch %1 of %2").arg(m_batch).arg(m_batches));
    report(finished);
    // An order leaves unit 1's queue at its first batch, and unit 2's at its end.
    if (!m_orders.empty() && (m_unit == 1 ? m_batch == 1 && !finished : finished))
        m_orders.pop_front();
    m_batch = finished ? 0 : m_batch;
}

// For batch 2 of 3 unit 1 sends 000000000102031 between STX and ETX; the last digit is 2 once the
// load is finished. Unit 2 sends bare letters without a frame.
void Panel::report(bool finished) {
    if (m_unit == 2)
        m_line.send(finished ? "EN" : "B");
    else
        m_line.send(
            STX + QString::asprintf("0000000001%02d%02d%c", m_batch, m_batches, finished ? '2' : '1').toLatin1() + ETX);
}

} // namespace remicon
