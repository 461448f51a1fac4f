/*
 * Gives a field's stored, typed and shown forms of a `Value`. The type of the field decides which
 * alternative of the variant it holds, and `blank` is the reference for that: `fit` checks a value
 * against it before cutting or rounding. `parse` turns typed text into a value but does not apply
 * the width; that happens when the value goes through `fit`.
 */
#include "platform/table/field.h"

#include "platform/base/error.h"
#include "platform/text/codepage.h"
#include "platform/text/dates.h"

namespace remicon {
namespace {

constexpr QStringView date_time_form = u"yyyy.MM.dd HH:mm:ss";

// An untouched input such as "  .  .  " loses its points and colons, is blank after trimming, and
// so passes as an empty date. Something typed that gives no valid date yields nothing.
template <typename T>
std::optional<Value> if_valid(const T& moment, const QString& typed) {
    const bool blank = QString(typed).remove(u'.').remove(u':').trimmed().isEmpty();
    return blank || moment.isValid() ? std::optional<Value>(moment) : std::nullopt;
}

} // namespace

int compare(const Value& a, const Value& b) {
    if (const QString* left = std::get_if<QString>(&a), *right = std::get_if<QString>(&b); left && right)
        return left->compare(*right);
    // Variants order by alternative first, so values of different types still compare without an
    // error.
    return a < b ? -1 : b < a ? 1 : 0;
}

// The temporary string may go at once, because the constructor copies the characters into the
// field.
Field Field::named(const QString& name, Type type, int width, int decimals) {
    return {name.toStdString(), type, width, decimals};
}

Value Field::blank() const {
    switch (m_type) {
    case Type::Number:
        return Decimal();
    case Type::Date:
        return QDate();
    case Type::Logical:
        return false;
    case Type::DateTime:
        return QDateTime();
    default:
        return QString();
    }
}

Value Field::fit(const Value& value) const {
    // Text and memo fields both hold a QString, so either takes the other's value here.
    if (value.index() != blank().index())
        throw Error(Error::BadValue, "자료의 종류가 맞지 않습니다: " + name(), "값 넣기");
    // Trimming follows the cut, which can itself leave a blank at the end: "abc def" in four bytes
    // becomes "abc " and then "abc".
    if (m_type == Type::Text)
        return trim_right(left_bytes(std::get<QString>(value), m_width));
    if (m_type != Type::Number)
        return value;
    // Rounding comes before the width check because it can add a place: 99.96 with one decimal
    // becomes 100.0, too wide for four places.
    const Decimal number = std::get<Decimal>(value).rounded(m_decimals);
    if (number.text(m_decimals).size() > m_width)
        throw Error(Error::BadValue, "숫자가 너무 커서 넣을 수 없습니다: " + name() + " = " + number.text(m_decimals),
                    "값 넣기");
    return number;
}

std::optional<Value> Field::parse(const QString& typed) const {
    const QString text = typed.trimmed();
    switch (m_type) {
    case Type::Number:
        if (text.isEmpty() || text == u"-" || text == u".")
            return Decimal();
        return Decimal::parse(text);
    case Type::Date:
        return if_valid(parse_date(text), text);
    case Type::DateTime:
        return if_valid(QDateTime::fromString(text, date_time_form), text);
    case Type::Logical:
        // An empty text is contained in any string, so it passes here and becomes false below.
        if (text.size() > 1 || !QString("TYFN").contains(text, Qt::CaseInsensitive))
            return std::nullopt;
        return !text.isEmpty() && QString("TY").contains(text, Qt::CaseInsensitive);
    case Type::Memo:
        return typed;
    default:
        return trim_right(typed);
    }
}

QString Field::show(const Value& value, const Mask& mask) const {
    if (const auto* text = std::get_if<QString>(&value))
        return mask.show(*text);
    if (const auto* number = std::get_if<Decimal>(&value))
        return mask.is_empty() ? number->text(m_decimals) : mask.show(*number);
    if (const auto* date = std::get_if<QDate>(&value))
        return date_text(*date);
    if (const auto* moment = std::get_if<QDateTime>(&value))
        return moment->toString(date_time_form);
    return std::get<bool>(value) ? "T" : "F";
}

} // namespace remicon
