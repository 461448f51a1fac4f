/*
 * Lists years, months and days beside read-only boxes that hold one truck's trip counts. Both
 * refills go through fill(), which differs only in the date prefix it is given: year and dash for
 * the month boxes, year, month and dash for the day boxes. Choosing another month refills the day
 * boxes from within, while the month boxes wait for a call of _mhab().
 */
#include "vehicles/ui/trip_calendar.h"

#include "platform/forms/layout.h"
#include "vehicles/truck_days.h"

namespace remicon {
namespace {

QString two_digits(int number) {
    return QString("%1").arg(number, 2, 10, QChar(u'0'));
}

/// The boxes `first` to `last`, from 1, one under the other.
QVBoxLayout* column_of(const std::vector<TextBox*>& boxes, int first, int last, const QString& unit) {
    auto* column = new QVBoxLayout;
    column->setSpacing(1);
    for (int number = first; number <= last; ++number)
        labelled(two_digits(number) + unit, boxes[number - 1]).add_to(column);
    return column;
}

} // namespace

TripCalendar::TripCalendar(Station& station, const TextBox* text100) : m_station(station), m_text100(text100) {
    const QDate today = station.clock.today();
    const Number trips{"trips", 6};
    for (int year = today.year(); year >= 2000; --year)
        m_year->addItem(QString::number(year));
    for (int month = 1; month <= 12; ++month) {
        m_month->addItem(two_digits(month));
        m_months.push_back((new TextBox("text2" + two_digits(month), trips, "9999"))->shown_only()->wide(60));
    }
    for (int day = 1; day <= 31; ++day) {
        m_day->addItem(two_digits(day));
        m_days.push_back((new TextBox("text" + two_digits(day), trips, "99"))->shown_only()->wide(44));
    }
    // Both lists start at 1 while indexes start at 0: March is index 2. date() adds the 1 again,
    // so the items must stay in this order without gaps.
    m_month->setCurrentIndex(today.month() - 1);
    m_day->setCurrentIndex(today.day() - 1);

    const Across days(
        {Down{column_of(m_days, 1, 15, "일"), stretch()}, Down{column_of(m_days, 16, 31, "일"), stretch()}}, 16);
    const Down months{column_of(m_months, 1, 12, "월"), Across{stretch(), m_year_total}, stretch()};
    Down{Across{m_year, new Label("year", "년"), m_month, new Label("month", "월 일자별표시"), m_day,
                new Label("day", "일자 표시"), stretch()},
         Across{grow(framed({}, days), 3), grow(framed("월별 합계", months), 2)}}
        .fill(this, 0);

    m_month->chosen.on(this, [this] { _dhab(); });
}

void TripCalendar::_mhab() {
    m_year_total->set_number(fill(m_months, m_year->currentText() + "-"));
}

void TripCalendar::_dhab() {
    fill(m_days, m_year->currentText() + "-" + m_month->currentText() + "-");
}

int TripCalendar::fill(const std::vector<TextBox*>& boxes, const QString& prefix) {
    // The rows are loaded afresh on each call. With a blank truck number the cursor stays empty
    // and the boxes get sums over no rows.
    Cursor days(car_work::table().structure);
    if (const QString truck = m_text100->string().trimmed(); !truck.isEmpty())
        days.load(year_rows(m_station, year(), truck));
    int total = 0;
    for (int number = 0; TextBox * box : boxes) {
        // Prefix "2026-" and number 3 make "2026-03", which covers all of March; prefix "2026-03-"
        // and 5 cover a single day. The leading zero matters, since "2026-1" would also take in
        // October to December.
        box->set_number(days.sum(car_work::daytotal, begins_with(car_work::plandate, prefix + two_digits(++number))));
        total += box->whole();
    }
    return total;
}

} // namespace remicon
