/*
 * Builds masks, shows stored values through them and checks input while it is being typed. The
 * checks accept unfinished input, so a short text that fits so far passes. Numbers are measured by
 * the count of nines on each side of the point, whereas text is walked along the pattern place by
 * place.
 */
#include "platform/text/mask.h"

#include "platform/text/codepage.h"

#include <QRegularExpression>

namespace remicon {
namespace {

// True for an empty text, which lets takes_number() accept "" and "5.".
bool all_digits(QStringView text) {
    return std::ranges::all_of(text, [](QChar each) { return each >= u'0' && each <= u'9'; });
}

} // namespace

Mask Mask::for_number(int width, int decimals) {
    if (decimals == 0)
        return QString(width, u'9');
    // Width 8 with 2 decimals gives "99999.99": the point takes a place, and at least one whole
    // digit is kept.
    return QString(std::max(1, width - decimals - 1), u'9') + u'.' + QString(decimals, u'9');
}

bool Mask::has_literals() const {
    return !std::ranges::all_of(m_pattern, is_place);
}

int Mask::decimals() const {
    return static_cast<int>(m_pattern.section(u'.', 1).count(u'9'));
}

QString Mask::show(Decimal number) const {
    if (is_empty())
        return number.text();
    return m_pattern.contains(u',') ? number.grouped(decimals()) : number.text(decimals());
}

QString Mask::show(const QString& text) const {
    // The size test also keeps the loop below from running past the end of the pattern.
    if (!has_literals() || !all_digits(text) || text.size() > std::ranges::count_if(m_pattern, is_place))
        return text;
    QString shown;
    // Ends with the last digit, so literals after it are left out: "1" under "9-999" stays "1".
    for (qsizetype place = 0, used = 0; used < text.size(); ++place)
        shown += is_place(m_pattern[place]) ? text[used++] : m_pattern[place];
    return shown;
}

bool Mask::takes_number(QStringView typed) const {
    QString number = typed.trimmed().toString();
    // Anywhere else a comma is a slip for the point, and 6,5 would be read as 65.
    static const QRegularExpression grouped(R"(^-?\d[\d,]*(\.\d*)?$)");
    if (m_pattern.contains(u',') && grouped.match(number).hasMatch())
        number.remove(u',');
    if (number.startsWith(u'-'))
        number[0] = u'0'; // The sign takes a place.
    const QString whole = number.section(u'.', 0, 0), fraction = number.section(u'.', 1);
    if (!all_digits(whole) || !all_digits(fraction))
        return false;
    if (is_empty())
        return whole.size() <= 12 && fraction.size() <= Decimal::max_decimals;
    // The last test refuses "5." where the mask has no decimals, since its empty fraction would
    // pass.
    return whole.size() <= m_pattern.section(u'.', 0, 0).count(u'9') && fraction.size() <= decimals() &&
           (decimals() > 0 || !number.contains(u'.'));
}

bool Mask::takes_text(QStringView typed) const {
    if (is_empty())
        return true;
    qsizetype place = 0;
    for (const QChar each : typed) {
        if (place >= m_pattern.size())
            return false;
        if (!is_place(m_pattern[place])) {
            if (each != m_pattern[place++])
                return false;
        } else if (m_pattern[place] == u'9') {
            // A blank may hold a digit's place.
            if (each != u' ' && !all_digits({&each, 1}))
                return false;
            ++place;
        } else {
            // A character uses as many places as it has bytes, and each must be an X. One of two
            // bytes does not fit a single X before a literal.
            for (int bytes = byte_width({&each, 1}); bytes > 0; --bytes)
                if (place >= m_pattern.size() || m_pattern[place++].toUpper() != u'X')
                    return false;
        }
    }
    return true;
}

} // namespace remicon
