/*
 * Does decimal arithmetic in whole counts of ten-thousandths, so that 1.5 is 15000 units. Text and
 * doubles are scaled to units on the way in. Rounding, division and multiplication then share one
 * half-away-from-zero quotient, and the products are checked for overflow before they are formed.
 * The text methods round first and take their digits from the rounded units.
 */
#include "platform/text/decimal.h"

#include "platform/base/error.h"

#include <cmath>
#include <limits>

namespace remicon {
namespace {

constexpr int max_whole_digits = 14;
constexpr qint64 powers_of_ten[] = {1, 10, 100, 1'000, 10'000};

bool is_digit(QChar character) {
    return character >= u'0' && character <= u'9';
}

qint64 rounded_quotient(qint64 dividend, qint64 divisor) {
    // The sign comes from the operands because the truncated quotient may be 0: -5 / 10 leaves -5,
    // twice that reaches 10, and the result is -1.
    const qint64 away = (dividend < 0) == (divisor < 0) ? 1 : -1;
    return dividend / divisor + (std::abs(dividend % divisor) * 2 >= std::abs(divisor) ? away : 0);
}

qint64 checked_product(qint64 a, qint64 b) {
    // Tested by division, since signed overflow is undefined. The spare factor of 8 leaves
    // operator* room to add two products.
    if (a != 0 && std::abs(b) > std::numeric_limits<qint64>::max() / 8 / std::abs(a))
        throw Error(Error::BadValue, "계산 결과가 너무 큽니다.", "곱셈");
    return a * b;
}

} // namespace

std::optional<Decimal> Decimal::parse(QStringView text) {
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);

    qint64 units = 0;
    int digits = 0, whole_digits = 0, decimals = -1;
    for (const QChar each : text) {
        if (each == u',' && decimals < 0 && digits > 0)
            continue;
        if (each == u'.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (!is_digit(each))
            return std::nullopt;
        ++digits;
        const int digit = each.unicode() - u'0';
        if (decimals < 0) {
            // Leading zeros do not count. Fourteen digits times the scale stay below 10^18, which
            // qint64 holds.
            if ((units != 0 || digit != 0) && ++whole_digits > max_whole_digits)
                return std::nullopt;
            units = units * 10 + digit * scale;
        } else if (++decimals <= max_decimals) {
            units += digit * powers_of_ten[max_decimals - decimals];
        } else if (decimals == max_decimals + 1 && digit >= 5) {
            // The fifth decimal alone decides: 0.12345 gives 1235 units. The sign is applied last,
            // so this rounds away from zero.
            ++units;
        }
    }
    return digits > 0 ? std::optional(from_units(negative ? -units : units)) : std::nullopt;
}

Decimal Decimal::leading(QStringView text) {
    text = text.trimmed();
    qsizetype end = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    for (bool point = false; end < text.size() && (is_digit(text[end]) || (text[end] == u'.' && !point)); ++end)
        point = point || text[end] == u'.';
    // A lone sign or point has no digit, so parse() refuses it and 0 comes back. A comma ends the
    // number: "1,234" gives 1.
    return parse(text.first(end)).value_or(0);
}

std::optional<Decimal> Decimal::from_double(double value) {
    // Negated so that NaN, for which the comparison is false, is refused as well.
    if (!(std::abs(value) < 1e14))
        return std::nullopt;
    const double whole = std::trunc(value);
    return from_units(static_cast<qint64>(whole) * scale + std::llround((value - whole) * scale));
}

Decimal Decimal::rounded(int decimals) const {
    const qint64 step = powers_of_ten[max_decimals - std::clamp(decimals, 0, max_decimals)];
    return from_units(rounded_quotient(m_units, step) * step);
}

QString Decimal::text(int decimals) const {
    const qint64 units = rounded(decimals).m_units;
    // The sign is written separately because -0.5 is -5000 units, and -5000 / 10000 is 0.
    QString result = (units < 0 ? "-" : "") + QString::number(std::abs(units) / scale);
    if (decimals > 0)
        result += u'.' + in_places(std::abs(units) % scale, max_decimals, u'0').leftJustified(decimals, u'0', true);
    return result;
}

QString Decimal::text() const {
    int decimals = 0;
    while (rounded(decimals) != *this)
        ++decimals;
    return text(decimals);
}

QString Decimal::grouped(int decimals) const {
    QString result = text(decimals);
    const qsizetype first_digit = result.startsWith(u'-') ? 1 : 0;
    // Working leftwards keeps the positions still to come valid. Stopping at first_digit keeps
    // -123456 from becoming "-,123,456".
    for (qsizetype at = (decimals > 0 ? result.indexOf(u'.') : result.size()) - 3; at > first_digit; at -= 3)
        result.insert(at, u',');
    return result;
}

Decimal Decimal::divided_by(Decimal divisor, int decimals) const {
    if (divisor.is_zero())
        return 0;
    const qint64 steps = powers_of_ten[std::clamp(decimals, 0, max_decimals)];
    // 10 / 3 to two decimals is 100000 * 100 / 30000 = 333 hundredths, then 333 * 100 = 33300
    // units.
    const qint64 quotient = rounded_quotient(checked_product(m_units, steps), divisor.m_units);
    return from_units(checked_product(quotient, scale / steps));
}

// Only the fraction of b needs rounding: 1.5 * 2.5 is 15000 * 2 + 15000 * 5000 / 10000 = 37500
// units.
Decimal operator*(Decimal a, Decimal b) {
    return Decimal::from_units(
        checked_product(a.m_units, b.whole()) +
        rounded_quotient(checked_product(a.m_units, b.m_units % Decimal::scale), Decimal::scale));
}

int leading_number(QStringView text) {
    constexpr qint64 limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(Decimal::leading(text).whole(), -limit, limit));
}

QString in_places(qint64 number, int width, QChar fill) {
    return QString::number(number).rightJustified(width, fill);
}

} // namespace remicon
