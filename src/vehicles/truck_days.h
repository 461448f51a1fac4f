#pragma once

#include "frame/station.h"
#include "schema/truck.h"

// The truck database's day rows and their trip totals. Another program shares the table and expects the totals to be
// carried exactly like this: a change reaches the later days of its month only, and attendance starts the new row from
// the truck's last earlier day, its trips folded in and the month or the year begun anew where it has changed.
namespace remicon {

/// Repeats a failing step for three seconds, which the caption counts: the trip table's counts and the start-car
/// read wait so for a busy server. False when it never worked.
bool keep_trying(Station& station, const std::function<void()>& step);

/// `station.truck_views`, connected on first use. Throws when the truck database cannot be reached.
Database& open_truck_views(Station& station);
/// The form in which `plandate` holds a day.
QString plan_date(QDate day);

namespace truck_status {
inline constexpr char waiting[] = "10";
inline constexpr char on_the_road[] = "20";
inline constexpr char absent_word[] = "출근안함";
/// Of the codes "00" to "40".
QStringList words();
/// The code of the word at this position, from 0.
QString code(int position);
} // namespace truck_status

inline constexpr char not_at_work[] = "금일 운행 차량이 아님니다.";

/// The day's first row whose number begins with `truck`. An empty number finds none.
std::optional<Row> day_row(Station& station, QDate day, const QString& truck);
/// Whether the day has a row of exactly this number.
bool has_day_row(Station& station, QDate day, const QString& truck);
/// A truck's rows of one year.
Rows year_rows(Station& station, int year, const QString& truck);

/// Changes a truck's row of the working day. False when it has none.
bool change_day_row(Station& station, const QString& truck, const std::function<void(Row&)>& change);
/// The same for a change of `dayreal` or `dayadjust`: the day total follows, and its change is added to the month and
/// year totals of the truck's later days of the month.
bool edit_day_row(Station& station, const QString& truck, const std::function<void(Row&)>& change);
/// Sets the working day's credited trips. Their change is carried in the same way.
bool set_credited_trips(Station& station, const QString& truck, int trips);

/// The month's credited trips up to and including the row's day. No column of the server.
inline constexpr Number monthadjus{"monthadjus", 6};
/// The fields of `CarWork`, their names cut to the ten letters that a .dbf file allows, and `monthadjus`.
Structure credited_structure();
/// The working day's rows with `monthadjus`.
Rows credited_trips(Station& station);

/// Recomputes the three totals of every row of a year from the real and credited trips. Returns the last row.
std::optional<Row> 집계정리(Station& station, int year);

} // namespace remicon
