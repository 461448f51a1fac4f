/*
 * Converts between Unicode and code page 949 and measures, cuts and pads text by its width in that
 * code page. Conversion uses two lookup tables, built together at first use, in which 0 means that
 * there is no counterpart. The cutting functions share `width_of` and rest on `left_bytes`, so
 * they agree on where a character ends.
 */
#include "platform/text/codepage.h"

#include "platform/base/error.h"

#include <QStringDecoder>

namespace remicon {
namespace {

constexpr char16_t replacement = 0xFFFD;

/// Both directions as plain tables, filled once from Qt's converter: every cut and every .dbf field comes here.
struct Tables {
    std::vector<char16_t> character = std::vector<char16_t>(0x10000);
    std::vector<quint16> code = std::vector<quint16>(0x10000);

    Tables() {
        QStringDecoder decoder("windows-949"); // "CP949" is only EUC-KR, which lacks 8,822 syllables.
        if (!decoder.isValid())
            throw Error(Error::Unexpected, "한글 코드 페이지(949)를 사용할 수 없습니다.", "windows-949");
        // Each pair ends in a line feed, so that after decoding one piece of the split answers to
        // three bytes here. This is why `at` advances by 3 even for a pair that is passed over.
        QByteArray pairs;
        for (int lead = 0x81; lead <= 0xFE; ++lead)
            for (int trail = 0x41; trail <= 0xFE; ++trail)
                pairs.append(char(lead)).append(char(trail)).append('\n');
        const QString decoded = decoder(pairs);
        qsizetype at = 0;
        for (const QStringView each : QStringView(decoded).split(u'\n')) {
            // Accepts a pair that gives exactly one character beyond ASCII; a pair decoded to
            // several characters or to U+FFFD keeps 0 in the table.
            if (each.size() == 1 && each[0].unicode() > 0x7F && each[0] != replacement) {
                const auto pair = quint16(quint8(pairs[at]) << 8 | quint8(pairs[at + 1]));
                character[pair] = each[0].unicode();
                code[each[0].unicode()] = pair;
            }
            at += 3;
        }
    }
};

const Tables& tables() {
    // Initialised once, even with several threads. If the constructor throws, the next call tries
    // again.
    static const Tables once;
    return once;
}

int width_of(QChar character) {
    if (character.unicode() < 0x80)
        return 1;
    // The high half of a surrogate pair counts for both, so the whole character is two wide.
    return character.isLowSurrogate() ? 0 : 2;
}

bool in_codepage(QChar character) {
    return character.unicode() < 0x80 || tables().code[character.unicode()] != 0;
}

} // namespace

QByteArray to_codepage(QStringView text) {
    QByteArray bytes;
    for (const QChar each : text) {
        if (each.unicode() < 0x80)
            bytes.append(char(each.unicode()));
        else if (const quint16 code = tables().code[each.unicode()])
            bytes.append(char(code >> 8)).append(char(code & 0xFF));
        else
            bytes.append(width_of(each), '?');
    }
    return bytes;
}

QString from_codepage(QByteArrayView bytes) {
    QString text;
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const auto lead = quint8(bytes[at]);
        if (lead < 0x80) {
            text.append(QChar(lead));
            continue;
        }
        const char16_t character = at + 1 < bytes.size() ? tables().character[lead << 8 | quint8(bytes[at + 1])] : 0;
        text.append(QChar(character ? character : replacement));
        // Skips the second byte only when the pair was a character. Otherwise that byte is read on
        // its own: 0x80 0x41 gives U+FFFD and then "A".
        at += character ? 1 : 0;
    }
    return text;
}

bool encodable(QStringView text) {
    return std::ranges::all_of(text, in_codepage);
}

QStringList lacking_characters(QStringView text) {
    QStringList lacking;
    for (qsizetype at = 0; at < text.size(); ++at) {
        // Takes both halves of a surrogate pair together, so the list shows the character whole.
        const QString character = text.mid(at, text[at].isHighSurrogate() ? 2 : 1).toString();
        if (!encodable(character) && !lacking.contains(character))
            lacking << character;
        at += character.size() - 1;
    }
    return lacking;
}

int byte_width(QStringView text) {
    int width = 0;
    for (const QChar each : text)
        width += width_of(each);
    return width;
}

QString left_bytes(QStringView text, int bytes) {
    qsizetype count = 0;
    // Stops at the first character that does not fit: three bytes of "가나" leave 1 after "가", then
    // -1, and give "가". A low surrogate costs nothing, so it stays with its high half.
    while (count < text.size() && (bytes -= width_of(text[count])) >= 0)
        ++count;
    return text.first(count).toString();
}

QString right_bytes(QStringView text, int bytes) {
    // For a text narrower than `bytes` the start falls before position 1, and `mid_bytes` returns
    // the whole text.
    return mid_bytes(text, byte_width(text) - bytes + 1, bytes);
}

QString mid_bytes(QStringView text, int first, int bytes) {
    qsizetype start = 0;
    int position = 1;
    // Passes over a character that begins before `first`, even if it ends after it, and does not
    // stop between surrogates.
    while (start < text.size() && (position < first || text[start].isLowSurrogate()))
        position += width_of(text[start++]);
    // Takes off the bytes lost to a character cut at the start. For "가나다", first 2 and 4 bytes,
    // the position is 3, 3 bytes remain, and the result is "나".
    return left_bytes(text.sliced(start), first + bytes - position);
}

QString pad_right(QStringView text, int bytes) {
    const QString cut = left_bytes(text, bytes);
    // Measures again after the cut, which may fall short: "가나" in three bytes becomes "가" and one
    // blank.
    return cut + QString(std::max(0, bytes - byte_width(cut)), u' ');
}

QString pad_left(QStringView text, int bytes, QChar fill) {
    return QString(std::max(0, bytes - byte_width(text)), fill) + text.toString();
}

QString trim_right(QStringView text) {
    while (text.endsWith(u' '))
        text.chop(1);
    return text.toString();
}

QString printable(QStringView text) {
    QString safe;
    for (const QChar each : text) {
        if (each.category() == QChar::Other_Control)
            safe.append(u' ');
        else if (!each.isLowSurrogate())
            safe.append(in_codepage(each) ? each : QChar(u'?'));
    }
    return safe;
}

} // namespace remicon
