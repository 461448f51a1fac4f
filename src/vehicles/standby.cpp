/*
 * Keeps the trucks' rows for a working day: it registers attendance, marks trucks as sent out,
 * renumbers the waiting order from a chosen start truck, and counts trips. Attendance, rotation
 * and ticket trips each run in a transaction, and the display is refreshed only after it has
 * ended. The display belongs to a StandbyHost, which a station may lack, so it is looked up and
 * tested at each use.
 */
#include "vehicles/standby.h"

#include "platform/sql/transaction.h"

namespace remicon {
namespace {

using namespace car_work;
using truck_car::carindex;

// Must stay at 900 or above: rotate_to_start_car renumbers only rows below 900, so trucks marked
// with this keep their place.
constexpr int sent_out = 990;
constexpr char start_car_row[] = " WHERE SectionKey = 'CarStandby' AND ItemKey = 'StartCarNo'";
constexpr char no_day_row[] = "금일 운행 차량이 아님니다";

QString clock_time(const Station& station) {
    return station.clock.now().time().toString(u"HH:mm:ss");
}

// Expects four digits without a separator: 0905 becomes 09:05:00. Blank input gives a null string,
// not a midnight time.
QString with_seconds(const QString& hhmm) {
    return hhmm.trimmed().isEmpty() ? QString() : hhmm.left(2) + ":" + hhmm.mid(2, 2) + ":00";
}

void show_new_line(const Station& station) {
    if (StandbyHost* host = StandbyHost::of(station))
        host->init_standby_list();
}

/// The month total counts the truck's earlier days of the month, the year total its earlier months of the year.
void carry_totals(const Row& last, Row& day) {
    // Say the last row has day 3, month 20 and year 100. A new day in the same month starts with
    // month 23 and year 100; one in a later month of that year starts with month 0 and year 123.
    // In another year neither total is carried.
    const QString month = day[plandate].left(7);
    if (last[plandate].left(7) == month)
        day.set(monthtotal, last[monthtotal] + last[daytotal]).set(yeartotal, last[yeartotal]);
    else if (last[plandate].left(4) == month.left(4))
        day.set(monthtotal, 0).set(yeartotal, last[yeartotal] + last[monthtotal] + last[daytotal]);
}

enum class Attendance { Registered, UnknownTruck, AlreadyThere };

// Takes the day row by value, as it fills in totals and order before inserting. Number and driver
// must both match one truck; a known truck with another driver counts as unknown.
Attendance attend(Transaction& tx, Row day) {
    const Rows trucks = tx->fetch(truck_car::table());
    const auto truck = std::ranges::find_if(trucks, [&](const Row& row) {
        return row[carno].trimmed() == day[carno] && row[drivername].trimmed() == day[drivername];
    });
    if (truck == trucks.end())
        return Attendance::UnknownTruck;
    if (tx->refetch(table(), day))
        return Attendance::AlreadyThere;

    // Finds the truck's latest row before this day, however long ago. Without one, no totals are
    // carried.
    const Rows latest = tx->fetch(
        table(), "carno = ? AND plandate = (SELECT MAX(plandate) FROM CarWork WHERE carno = ? AND plandate < ?)",
        {day[carno], day[carno], day[plandate]});
    if (!latest.empty())
        carry_totals(latest.front(), day);
    day.set(standbyorder, (*truck)[priororder]).set(priororder, (*truck)[priororder]).set(groupid, (*truck)[carindex]);
    tx->insert(table(), day);
    return Attendance::Registered;
}

} // namespace

void 출근등록(Station& station, const QString& truck, const QString& driver, const QString& status) {
    if (truck.trimmed().isEmpty())
        return station.user.tell("차번호가 없습니다.", "차번호 확인");
    Row day(table().structure);
    day.set(plandate, plan_date(station.yydate)).set(carno, truck.trimmed()).set(drivername, driver.trimmed());
    day.set(carstatus, status.isEmpty() ? truck_status::waiting : status).set(tagtime, clock_time(station));

    // The outcome is returned from the transaction and told afterwards, so no message box waits
    // for the operator while it is open.
    const Attendance outcome = transact(open_truck_views(station), [&](Transaction& tx) { return attend(tx, day); });
    show_new_line(station);
    if (outcome == Attendance::UnknownTruck)
        station.user.tell("미 등록된 차량입니다. ", "차량확인");
    else
        station.user.tell(outcome == Attendance::Registered ? "출근 등록 하였습니다." : "이미 출근 등록된 차량입니다.",
                          "출근확인");
}

void standbyupdate(Station& station, QDate day, const QString& truck, int plan, int invoice, const QString& time,
                   const QString& status) {
    const int marked = open_truck_views(station).execute(
        "UPDATE CarWork SET carstatus = ?, standbyorder = ?, invoiceno = ?, invoicetime = ?, planno = ? "
        "WHERE plandate = ? AND carno = ?",
        {status.isEmpty() ? QString(truck_status::on_the_road) : status, Decimal(sent_out), Decimal(invoice),
         with_seconds(time), Decimal(plan), plan_date(day), truck.trimmed()});
    // No row changed means that the truck has no row for that day. None is created; the operator
    // only gets the message.
    if (marked < 1)
        station.zarvo->show_message(no_day_row);
    else if (StandbyHost* host = StandbyHost::of(station))
        host->show_standby_row();
}

bool rotate_to_start_car(Station& station, const QString& start_car) {
    const QString number = start_car.trimmed();
    if (number.isEmpty())
        return false;
    const bool rotated = transact(station.nhndtruck, [&](Transaction& tx) {
        // The trucks are locked for the whole renumbering, so the indexes that the priorities are
        // worked out from cannot change meanwhile.
        const Rows trucks = tx.lock(truck_car::table(), "1 = 1 ORDER BY carindex", {});
        std::optional<int> base;
        int top = 0;
        for (const Row& truck : trucks) {
            top = std::max(top, truck[carindex]);
            // If several rows carry the number, the one with the highest carindex becomes the
            // base.
            if (truck[carno].trimmed() == number)
                base = std::max(base.value_or(truck[carindex]), truck[carindex]);
        }
        // Left before the first UPDATE, so an unknown number changes nothing.
        if (!base)
            return false;

        tx->execute(QString("UPDATE Conf_Config SET ItemValue = ?, EditDate = CURRENT_TIMESTAMP") + start_car_row,
                    {number});
        for (const Row& truck : trucks) {
            // With indexes 1 to 5 and base 3, trucks 3, 4 and 5 get 1, 2 and 3. Those below the
            // base have top added: 1 gives 1 - 3 + 1 + 5 = 4, and 2 gives 5.
            const int priority = truck[carindex] - *base + 1 + (truck[carindex] < *base ? top : 0);
            tx->execute("UPDATE Car SET priororder = ? WHERE carno = ? AND COALESCE(carindex, 0) = ?",
                        {Decimal(priority), truck[carno], truck.value(carindex)});
            tx->execute("UPDATE CarWork SET standbyorder = ? "
                        "WHERE plandate = ? AND carno = ? AND COALESCE(standbyorder, 0) < 900",
                        {Decimal(priority), plan_date(station.yydate), truck[carno]});
        }
        // Runs on the same connection as the transaction, so the stamp is committed together with
        // the new order.
        stamp_change(station);
        return true;
    });
    if (!rotated)
        station.user.tell("등록되지 않은 차량번호 입니다.");
    return rotated;
}

// An empty optional means that the query never succeeded; an empty string means that it did, but
// found no number. The caption is put back after the attempts.
std::optional<QString> read_start_car(Station& station) {
    const QString caption = station.user.caption();
    std::optional<QString> number;
    keep_trying(station, [&] {
        number = station.nhndtruck
                     .scalar(conf_config::ItemValue, QString("SELECT ItemValue FROM Conf_Config") + start_car_row)
                     .trimmed();
    });
    station.user.set_caption(caption);
    if (!number)
        station.user.tell("SQL ERROR ", "확인");
    return number;
}

// Returns the time that it wrote, so that count_ticket_trip can hand the host that very value.
QString stamp_change(Station& station) {
    const QString time = clock_time(station);
    station.nhndtruck.execute("UPDATE DataUpdated SET UpdateTime = ? WHERE TableName = 'CarWork'", {time});
    return time;
}

void count_ticket_trip(Station& station, const Row& ticket) {
    if (!station.nhndtruck.is_connected())
        return;
    const QDate day = ticket[songjang::DATE];
    const QString time = transact(station.nhndtruck, [&](Transaction& tx) {
        // The rows are locked before reading, as the counters are raised from the values read; two
        // tickets at once would otherwise count as one.
        for (const Row& row : tx.lock(table(), "plandate = ? AND carno = ?", {plan_date(day), ticket[songjang::CNO]})) {
            Row after = Row(row).set(dayreal, row[dayreal] + 1).set(daytotal, row[daytotal] + 1);
            // A ticket for an earlier day still counts as a trip, but leaves that day's status and
            // invoice time alone.
            if (day >= station.clock.today())
                after.set(carstatus, truck_status::on_the_road).set(invoicetime, with_seconds(ticket[songjang::TIME]));
            tx->update(table(), row, after);
        }
        return stamp_change(station);
    });
    if (StandbyHost* host = StandbyHost::of(station))
        host->tag_standby_timer(time);
    show_new_line(station);
}

// The step goes into both the day's count and its total, so a negative one takes a trip back.
// Without a connection nothing is counted and nothing is said.
void count_water_trip(Station& station, const QString& truck, int step) {
    if (!station.truck_views.is_connected())
        return;
    if (change_day_row(station, truck,
                       [&](Row& row) { row.set(dayreal, row[dayreal] + step).set(daytotal, row[daytotal] + step); }))
        show_new_line(station);
    else
        station.user.tell(no_day_row, "차량확인");
}

} // namespace remicon
