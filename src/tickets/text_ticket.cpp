/*
 * Turns a buffer record into a ticket of plain text with escape codes and sends it out. The record
 * is cut into pieces of fixed byte width, set on numbered lines between runs of blanks, and
 * encoded at the end. Printing writes the same bytes to the file and then to the port. Widths
 * count bytes, so a changed blank or width shifts everything to its right.
 */
#include "tickets/text_ticket.h"

#include "platform/system/devices.h"
#include "platform/system/files.h"
#include "platform/text/codepage.h"

namespace remicon {
namespace {

constexpr int line_count = 47;
constexpr char wide_on[] = "\x1BW1", wide_off[] = "\x1BW0";

QString wide(const QString& text) {
    return wide_on + text + wide_off;
}

QString blanks(int count) {
    return {count, u' '};
}

/// At the full width that the table stores it with: the paper's boxes are measured by that.
QString stored(const Row& row, const Text& field) {
    return pad_right(printable(row[field]), row.structure().fields()[row.structure().position(field)].width());
}

// Bytes count from 1. The padding makes up for a slice that runs past the end of the text, which
// would pull the rest of the line to the left.
QString part(const QString& text, int first, int bytes) {
    return pad_right(mid_bytes(text, first, bytes), bytes);
}

QString volume(Decimal amount) {
    return pad_left(amount.grouped(1), 7);
}

} // namespace

QByteArray text_ticket(const Row& buffer, const Row& header) {
    using namespace print_buffer;
    using namespace hoching;
    const QString mix = stored(buffer, BHAP), cement = stored(buffer, SIMEN), time = stored(buffer, TIME);
    // With the mix "25-024-15" this gives "25", "024" and "15"; bytes 3 and 7 are the hyphens.
    const QString size = part(mix, 1, 2), strength = part(mix, 4, 3), slump = part(mix, 8, 2);
    // Strength "016" marks the ticket, as does slump "10" at any strength; "024" with "15" does
    // not.
    const bool not_for_sale = Decimal::leading(strength) < 18 || Decimal::leading(slump) == 10;
    const QString site = stored(buffer, HYUN).trimmed();
    // The fixed word fills 12 bytes, at two for each Hangul letter, just like the slice it
    // replaces.
    const QString aggregate = size == "  " ? "   몰  탈   " : part(stored(buffer, GOL), 1, 12);
    const QDate date = buffer[DATE];

    const std::map<int, QString> lines{
        {1, wide(not_for_sale ? "XXXXXX" : blanks(4))},
        {2, wide(not_for_sale ? "비매품" : blanks(4)) + blanks(38) +
                wide(in_places(buffer[CODE], 2) + u'-' + in_places(buffer[NUGE1], 3))},
        {4, blanks(39) + wide(in_places(date.year(), 4)) + blanks(2) + wide(in_places(date.month(), 2)) + blanks(2) +
                wide(in_places(date.day(), 2))},
        {6, wide(part(stored(buffer, SAHO), 1, 30))},
        {8, blanks(27) + wide(site + u'-' + part(stored(buffer, S_HYUN), 1, 30 - byte_width(site)))},
        {10, blanks(30) + wide(stored(buffer, CNO)) + blanks(6) + wide(stored(buffer, NAME))},
        {12, blanks(35) + wide(part(time, 1, 2)) + blanks(11) + wide(part(time, 3, 2))},
        {15, blanks(20) + wide(volume(buffer[LUBE])) + blanks(12) + wide(volume(buffer[NUGE2]))},
        {19, blanks(5) + aggregate + wide_off + blanks(2) + strength + "MPa" + wide_off + blanks(3) + slump + "㎝" +
                 wide_off + blanks(6) + size + "㎜" + wide_off + blanks(7) + part(cement, 1, 12)},
        {20, blanks(51) + pad_left(right_bytes(cement, 10), 10)},
        {23, blanks(5) + "시멘트: " + stored(header, 시멘c) + "   굵은골재: " + stored(header, 골재c)},
        {24, blanks(5) + "잔골재: " + stored(header, 잔골c) + "   혼 화 제: " + stored(header, 혼화c)},
        {25, blanks(5) + "기  타: " + stored(header, 기타).trimmed() + wide_off},
        {28, blanks(47) + wide(stored(header, 출하자))},
        {36, blanks(3) + "(A밧차" + stored(buffer, F_CARNO) + "호 다음)   " +
                 stored(buffer, buffer[H_TEL].isEmpty() ? S_TEL : H_TEL)},
    };
    QString text;
    // A number that the map lacks still gives its line feed, which keeps the later lines at their
    // height on the paper. The leading wide_off keeps wide print from running on from the line
    // before.
    for (int number = 1; number <= line_count; ++number)
        text += (lines.contains(number) ? wide_off + lines.at(number) : QString()) + u'\n';
    return to_codepage(text);
}

void print_data(Station& station, int buffer_digit) {
    const QByteArray ticket = text_ticket(station.buffer(buffer_digit).first(), station.hoching.first());
    write_file(station.folder.path("REPORT.txt"), ticket);
    write_to_port(device_path(station.folder, "LPT1"), ticket);
}

} // namespace remicon
