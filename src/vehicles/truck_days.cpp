/*
 * Reads and changes the truck database's day rows and keeps their totals in step. Single-row
 * changes run through one helper, which finds the row, applies the caller's change and, where the
 * caller supplies a difference, adds it to the later days of the month. Another routine rebuilds a
 * whole year's totals from the day figures instead. Database access goes through the view opener,
 * so no caller has to connect first.
 */
#include "vehicles/truck_days.h"

#include "platform/sql/transaction.h"
#include "platform/text/codepage.h"
#include "platform/text/dates.h"

namespace remicon {
namespace {

using namespace car_work;

// An empty text is a prefix of every number, hence the separate test for it. Among several matches
// the caller's order by `carno` decides: for "12", a row "12" comes before "123".
std::optional<Row> row_of(const Rows& day, const QString& truck) {
    const QString number = truck.trimmed();
    const auto found =
        std::ranges::find_if(day, [&](const Row& row) { return row[carno].trimmed().startsWith(number); });
    return number.isEmpty() || found == day.end() ? std::nullopt : std::optional(*found);
}

/// `carried` says by how much the later days change. False when the truck has no row.
bool store(Station& station, const QString& truck, const std::function<void(Row&)>& change,
           const std::function<int(const Row& before, const Row& after)>& carried) {
    const QDate day = station.yydate;
    return transact(open_truck_views(station), [&](Transaction& tx) {
        // The old row is read in the transaction that also writes it and the later days, so the
        // difference carried on belongs to the values being replaced.
        const std::optional<Row> before =
            row_of(tx.lock(table(), "plandate = ? ORDER BY carno", {plan_date(day)}), truck);
        if (!before)
            return false;
        Row after = *before;
        change(after);
        tx->update(table(), *before, after);
        // An empty `carried` or a difference of 0 leaves the later days alone. A change of +2 on
        // 10 May adds 2 to the truck's rows from 11 to 31 May and to none in June. The number
        // comes from the row found, because `truck` may be only its beginning.
        if (const int more = carried ? carried(*before, after) : 0)
            tx->execute("UPDATE CarWork SET monthtotal = COALESCE(monthtotal, 0) + ?, "
                        "yeartotal = COALESCE(yeartotal, 0) + ? WHERE carno = ? AND plandate > ? AND plandate < ?",
                        {Decimal(more), Decimal(more), before->value(carno), plan_date(day),
                         plan_date(first_of_month(day).addMonths(1))});
        return true;
    });
}

void add_up(Row& row) {
    row.set(daytotal, row[dayreal] + row[dayadjust]);
}

Parameters whole_year(int year) {
    return {plan_date({year, 1, 1}), plan_date({year, 12, 31})};
}

} // namespace

// The time is tested only after a failure, so the step runs at least once and an attempt under way
// is not cut short. The errors themselves are dropped; the caller learns only that it gave up. An
// elapsed count of 1230 is shown as 1.23.
bool keep_trying(Station& station, const std::function<void()>& step) {
    using namespace std::chrono_literals;
    const auto started = station.clock.steady();
    while (failure_of(step)) {
        const auto elapsed = station.clock.steady() - started;
        if (elapsed >= 3s)
            return false;
        station.user.set_caption(pad_left(Decimal::hundredths(elapsed.count() / 10).text(2), 10));
        station.clock.delay_time(100ms);
    }
    return true;
}

Database& open_truck_views(Station& station) {
    if (!station.truck_views.is_connected())
        station.truck_views.connect(station.source("truck"));
    return station.truck_views;
}

// Year-month-day text, such as 2024-05-07, sorts in date order. The range conditions and the
// comparison of the first seven characters as a month rely on that.
QString plan_date(QDate day) {
    return day.toString(Qt::ISODate);
}

QStringList truck_status::words() {
    return {"배차불가", "대 기 중", "운 행 중", "야간운행", "취    소"};
}

// Position 1 gives "10", the waiting code, and 2 gives "20", so the order of the words is tied to
// the stored codes.
QString truck_status::code(int position) {
    return QString::number(position) + "0";
}

std::optional<Row> day_row(Station& station, QDate day, const QString& truck) {
    return row_of(open_truck_views(station).fetch(table(), "plandate = ? ORDER BY carno", {plan_date(day)}), truck);
}

bool has_day_row(Station& station, QDate day, const QString& truck) {
    return !open_truck_views(station)
                .fetch(table(), "plandate = ? AND carno = ?", {plan_date(day), truck.trimmed()})
                .empty();
}

Rows year_rows(Station& station, int year, const QString& truck) {
    Parameters parameters = whole_year(year);
    parameters.push_back(truck);
    return open_truck_views(station).fetch(table(), "plandate BETWEEN ? AND ? AND carno = ?", parameters);
}

// Neither recomputes the day total nor carries anything on, so it suits only fields that no total
// depends on.
bool change_day_row(Station& station, const QString& truck, const std::function<void(Row&)>& change) {
    return store(station, truck, change, {});
}

bool edit_day_row(Station& station, const QString& truck, const std::function<void(Row&)>& change) {
    const auto with_total = [&](Row& row) {
        change(row);
        add_up(row);
    };
    const auto carried = [](const Row& before, const Row& after) { return after[daytotal] - before[daytotal]; };
    return store(station, truck, with_total, carried);
}

bool set_credited_trips(Station& station, const QString& truck, int trips) {
    // The difference is taken from `dayadjust` itself: going from 1 to 3 carries 2, and saving 3
    // again carries 0.
    return store(
        station, truck, [&](Row& row) { add_up(row.set(dayadjust, trips)); },
        [&](const Row& old, const Row&) { return trips - old[dayadjust]; });
}

Structure credited_structure() {
    Fields fields;
    for (const Field& field : table().structure.fields())
        fields.push_back(Field::named(field.name().left(10), field.type(), field.width()));
    return fields + Fields{monthadjus};
}

Rows credited_trips(Station& station) {
    const QString day = plan_date(station.yydate);
    const Structure structure = credited_structure();
    std::map<QString, int> credited;
    Rows rows;
    for (const Row& row : open_truck_views(station).fetch(table(), "plandate BETWEEN ? AND ? ORDER BY plandate, carno",
                                                          {plan_date(first_of_month(station.yydate)), day})) {
        // Summing while reading works because the rows come by date: credits of 2 on the 3rd and 1
        // on the 10th make 3 when the 10th is reached. The sum is appended as the last value,
        // where the structure has `monthadjus`.
        const int so_far = credited[row[carno].trimmed()] += row[dayadjust];
        if (row[plandate] == day) {
            std::vector<Value> values = row.values();
            values.emplace_back(Decimal(so_far));
            rows.emplace_back(structure, std::move(values));
        }
    }
    return rows;
}

std::optional<Row> 집계정리(Station& station, int year) {
    return transact(open_truck_views(station), [&](Transaction& tx) {
        std::optional<Row> last;
        // Each truck's days must come together and in date order, since every row builds on the
        // one before it, already recomputed. Day totals of 3 and 2 on 30 and 31 January and 4 on 1
        // February give month totals 0, 3, 0 and year totals 0, 0, 5. A new truck starts from
        // zero.
        for (const Row& row : tx.lock(table(), "plandate BETWEEN ? AND ? ORDER BY carno, plandate", whole_year(year))) {
            int of_month = 0, of_year = 0;
            if (last && (*last)[carno] == row[carno]) {
                of_month = (*last)[monthtotal] + (*last)[daytotal];
                of_year = (*last)[yeartotal];
                if ((*last)[plandate].left(7) != row[plandate].left(7))
                    of_year += std::exchange(of_month, 0);
            }
            last = row;
            add_up(last->set(monthtotal, of_month).set(yeartotal, of_year));
            tx->update(table(), row, *last);
        }
        return last;
    });
}

} // namespace remicon
