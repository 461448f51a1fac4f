#pragma once

#include <QDate>
#include <QString>

namespace remicon {

/// yyyy.mm.dd, the form of every date that an operator sees; empty for no date.
QString date_text(QDate date);
/// Reads yyyy.mm.dd, also with "-", "/" or nothing between the numbers. Invalid when the text is no date.
QDate parse_date(QStringView text);
QDate first_of_month(QDate date);
/// One syllable of "일월화수목금토".
QString weekday_text(QDate date);
/// The date as it stands in the names of day files.
QString yymmdd(QDate date);
/// Minutes since midnight as hhmm. The hours go on past 24.
QString hhmm(int minutes);
QString hhmm(QTime time);

} // namespace remicon
