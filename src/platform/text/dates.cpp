/*
 * Formats dates and clock times and reads typed dates, with an invalid QDate for no date.
 */
#include "platform/text/dates.h"

#include "platform/text/decimal.h"

#include <QRegularExpression>

namespace remicon {

QString date_text(QDate date) {
    return date.toString(u"yyyy.MM.dd");
}

QDate parse_date(QStringView text) {
    // The (?| group numbers the captures 1 to 3 in both alternatives. Without a match they are
    // empty, toInt() gives 0, and QDate(0, 0, 0) is invalid.
    static const QRegularExpression form(R"(^(?|(\d{4})[./-] ?(\d\d?) ?[./-] ?(\d\d?)|(\d{4})(\d\d)(\d\d))$)");
    const QRegularExpressionMatch match = form.match(text.trimmed().toString());
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
}

QDate first_of_month(QDate date) {
    return {date.year(), date.month(), 1};
}

QString weekday_text(QDate date) {
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so % 7 puts Sunday at 0, the first
    // syllable.
    return date.isValid() ? QString("일월화수목금토").mid(date.dayOfWeek() % 7, 1) : QString();
}

QString yymmdd(QDate date) {
    return date.toString(u"yyMMdd");
}

QString hhmm(int minutes) {
    return in_places(minutes / 60, 2, u'0') + in_places(minutes % 60, 2, u'0');
}

int minutes_into(QDate day, const QDateTime& clock) {
    const int minutes = clock.time().hour() * 60 + clock.time().minute();
    // 00:30 on the day after `day` gives 1440 + 30 = 1470, which hhmm() writes as 2430.
    return day.isValid() && day.daysTo(clock.date()) == 1 ? 24 * 60 + minutes : minutes;
}

QString hhmm(QDate day, const QDateTime& clock) {
    return hhmm(minutes_into(day, clock));
}

} // namespace remicon
