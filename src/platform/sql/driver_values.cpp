/*
 * Converts values on their way into statement parameters and out of result columns. Invalid dates
 * leave as NULL, and NULL comes back as the field's blank, so callers need not handle NULL
 * themselves. Results are converted by the field's type, not the column's, because a driver may
 * deliver numbers and dates as text.
 */
#include "platform/sql/driver_values.h"

#include "platform/base/error.h"
#include "platform/text/codepage.h"
#include "platform/text/dates.h"

namespace remicon {

QVariant to_driver(const Value& value, bool dates_as_text) {
    if (const auto* text = std::get_if<QString>(&value))
        return text->isNull() ? QString("") : *text; // A null QString would be sent as NULL.
    if (const auto* number = std::get_if<Decimal>(&value))
        // Our widest fraction has 12 digits, and a double gives back any 15.
        return *number == number->whole() ? QVariant(number->whole()) : QVariant(number->to_double());
    if (const auto* date = std::get_if<QDate>(&value)) {
        // The null variant still carries its type, so the driver knows what kind of NULL to bind.
        if (!date->isValid())
            return QVariant(QMetaType::fromType<QDate>());
        return dates_as_text ? QVariant(date->toString(Qt::ISODate)) : QVariant(*date);
    }
    if (const auto* moment = std::get_if<QDateTime>(&value)) {
        if (!moment->isValid())
            return QVariant(QMetaType::fromType<QDateTime>());
        return dates_as_text ? QVariant(moment->toString(u"yyyy-MM-dd HH:mm:ss")) : QVariant(*moment);
    }
    // Logical columns are created as SMALLINT, so a bool goes as a number.
    return std::get<bool>(value) ? 1 : 0;
}

Value from_driver(const QVariant& delivered, const Field& field) {
    if (delivered.isNull())
        return field.blank();
    const bool is_text = delivered.typeId() == QMetaType::QString;
    switch (field.type()) {
    case Type::Number: {
        // Text is parsed directly, without a detour through double that could cost digits.
        const std::optional<Value> number = is_text ? field.parse(delivered.toString())
                                                    : std::optional<Value>(Decimal::from_double(delivered.toDouble()));
        if (!number)
            throw Error(Error::BadValue, "서버의 값이 숫자가 아닙니다: " + delivered.toString(),
                        field.name() + " 읽기");
        return *number;
    }
    case Type::Date:
        // The first ten characters are the date, so "2024-05-01 00:00:00" is read as 2024-05-01.
        return is_text ? parse_date(delivered.toString().left(10)) : delivered.toDate();
    case Type::DateTime:
        return is_text ? QDateTime::fromString(delivered.toString(), Qt::ISODate) : delivered.toDateTime();
    case Type::Logical:
        return delivered.toBool();
    case Type::Memo:
        return delivered.toString();
    default:
        // Padding is cut here, "AB  " becoming "AB", while a memo above keeps its trailing blanks.
        return trim_right(delivered.toString());
    }
}

} // namespace remicon
