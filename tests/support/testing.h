#pragma once

#include "platform/base/error.h"
#include "platform/table/cursor.h"

#include <gmock/gmock.h>

// What every test includes: readable failures, and small helpers.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << bytes.toPercentEncoding(" ,:()>").toStdString();
}
inline void PrintTo(const QDate& date, std::ostream* out) {
    *out << date.toString(Qt::ISODate).toStdString();
}

namespace remicon {

inline void PrintTo(const Decimal& number, std::ostream* out) {
    *out << number.text().toStdString();
}

/// 6.25_m3
inline Decimal operator""_m3(const char* digits) {
    return Decimal::parse(QString(digits)).value();
}

MATCHER_P(Says, text, "") {
    return QString(arg).contains(QString(text));
}

/// The code of the Error that a step throws.
inline std::optional<Error::Code> error_of(const std::function<void()>& step) {
    const std::optional<Error> error = failure_of(step);
    return error ? std::optional(error->code()) : std::nullopt;
}

/// One line "a|b|c" per row.
QStringList lines_of(const Rows& rows, const Fields& fields);
QStringList lines_of(const Cursor& cursor, const Fields& fields);
QString line_of(const Row& row, const Fields& fields);

/// Runs a program to its end and returns what it printed; the test fails if the program does.
QString output_of(const QString& program, const QStringList& arguments);
/// The first page's size in whole points, width first, as "595 x 842" for A4 portrait.
QString paper_of(const QString& pdf);
/// build/bin/NAME
QString program_path(const QString& name);
/// build/screens/NAME, where pictures of screens and printed pages are left. NAME may begin with a folder.
QString screens_path(const QString& name);

} // namespace remicon
