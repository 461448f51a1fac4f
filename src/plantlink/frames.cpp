/*
 * Turns the first three queue slots into the bytes that a panel reads. A put function lays out
 * each slot as a row of fixed width in the codepage, and a frame function sets the rows between
 * the control bytes. Widths count bytes, not letters, since a Korean letter takes two and one byte
 * too many would shift the fields behind it. A load too large for its field throws while the rows
 * are built, so no frame comes of it.
 */
#include "plantlink/frames.h"

#include "platform/base/error.h"
#include "platform/text/codepage.h"

namespace remicon {
namespace {

using namespace ch_ip;

/// One "0" per row before the ETX of a unit-2 frame. No real panel has confirmed it.
constexpr char unit2_tail[] = "000";

QString fixed(const QString& text, int bytes) {
    return pad_right(printable(text), bytes);
}

QString zero_filled(const QString& text, int bytes) {
    return pad_left(printable(text).trimmed(), bytes, u'0');
}

/// The entry refuses such a load; a queue file that was changed by hand may still hold one.
Decimal checked_load(const Row& slot, int unit) {
    if (slot[lube] < 0 || slot[lube] > largest_load(unit))
        throw Error(Error::BadValue, "판넬로 보낼 수 없는 생산량입니다: " + slot[lube].text(2), "생산지시 전송");
    return slot[lube];
}

QString unit1_row(const Row& slot, int number) {
    if (Queue::is_free(slot))
        return QString(19, u'0') + "   0" + QString(18, u' ') + "00";
    // The dash only marks the split and is not sent: "12" is filled to "00012", cut to "0012" and
    // made "0-012", which puts "0" and "012" into the row. A load of 6 follows as "0600", in
    // hundredths.
    QString mix = right_bytes(zero_filled(slot[bcode], 5), 5);
    if (!mix.contains(u'-'))
        mix = right_bytes(mix, 4).insert(1, u'-');
    return in_places(number, 10, u'0') + zero_filled(left_bytes(mix, 1), 1) + zero_filled(mid_bytes(mix, 3, 3), 3) +
           u'0' + in_places((checked_load(slot, 1) * 100).whole(), 4, u'0') + fixed(slot[cno], 4) +
           fixed(slot[hyun], 18) + "00";
}

QString unit2_row(const Row& slot) {
    const auto name_of = [&](const Text& field) { return fixed(left_bytes(slot[field], 20).trimmed(), 20); };
    // The load keeps its decimal point here: 6 becomes "6.00", and four bytes hold at most 9.99.
    return zero_filled(left_bytes(slot[t_bcode], 1), 1) + zero_filled(mid_bytes(slot[t_bcode], 2, 3), 3) +
           checked_load(slot, 2).text(2) + zero_filled(slot[cno], 4) + name_of(saho) + name_of(hyun);
}

quint32 byte_sum(const QByteArray& bytes) {
    quint32 sum = 0;
    // Without the cast, bytes above 0x7F would count as negative where char is signed.
    for (const char byte : bytes)
        sum += static_cast<quint8>(byte);
    return sum;
}

} // namespace

Decimal largest_load(int unit) {
    return Decimal::hundredths(unit == 1 ? 9999 : 999);
}

QByteArrayList bpdata_put(const Queue& queue) {
    QByteArrayList rows;
    for (int number = 1; number <= Queue::panel_slots; ++number)
        rows << to_codepage(unit1_row(queue.slot(number), number));
    return rows;
}

QByteArrayList bpdata2_put(const Queue& queue) {
    QByteArrayList rows;
    // Free means only that `code` is 0. The other fields may still hold something, so a blank row
    // goes out instead.
    for (int number = 1; number <= Queue::panel_slots; ++number)
        rows << to_codepage(unit2_row(Queue::is_free(queue.slot(number)) ? queue.blank() : queue.slot(number)));
    return rows;
}

QByteArray bp1_order_frame(const QByteArrayList& rows) {
    const QByteArray summed = STX + rows.join() + ETX;
    // The sum takes in STX and ETX but not EOT: three free rows give 5189, sent as "1445".
    return summed + dectohex(byte_sum(summed)) + EOT;
}

QByteArray bp1_command_frame(const QByteArrayList& rows) {
    return STX + ("80 " + rows.join(' ')) + ETX;
}

QByteArray bp2_order_frame(const QByteArrayList& rows) {
    return STX + rows[0] + "0000000000 " + rows[1] + rows[2] + unit2_tail + ETX;
}

QByteArray bp_link_frame(bool on) {
    return STX + QByteArray(on ? "81" : "82") + ETX;
}

QByteArray dectohex(quint32 number, int digits) {
    const QByteArray hex = QByteArray::number(number, 16).toUpper();
    return digits > 0 ? hex.rightJustified(8, '0').right(digits) : hex.rightJustified(2, '0');
}

char cal_bcc(const QByteArray& bytes) {
    return static_cast<char>(byte_sum(bytes) % 256);
}

} // namespace remicon
