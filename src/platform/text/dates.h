#pragma once

#include <QDateTime>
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
/// The clock's minutes counted from the start of `day`, the day that the time is written against. On the next day the
/// hours go on from 24, so that a night's loads keep their order after midnight. A day further back, or one ahead, is
/// a day the dispatcher has gone to: the clock's time of day is then all there is to say, since 48 hours and more would
/// read as nonsense where a report shows such an hour less 24.
int minutes_into(QDate day, const QDateTime& clock);
/// `minutes_into` as hhmm.
QString hhmm(QDate day, const QDateTime& clock);

} // namespace remicon
