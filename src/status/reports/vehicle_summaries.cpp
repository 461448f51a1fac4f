/*
 * Makes the three summaries by truck: the month table, the list with first and last times, and the
 * ledger of single runs. Tickets are grouped by truck together with their status fields, so that
 * the status can be judged here and each group's figures put into the columns for shipped,
 * returned or other tickets. `merge` then folds a truck's groups and water trips into one row. The
 * ledger instead reads ticket by ticket and takes the truck's own data from the `car` table.
 */
#include "schema/ticket_status.h"
#include "status/reports/result_fields.h"
#include "status/reports/summary_rows.h"
#include "status/reports/tally.h"

namespace remicon::summary_rows {

using namespace result;
using namespace tally;
using songjang::CHEK, songjang::CHEK_CONT;

namespace {

/// " 7:05". The hours go on past 24 unless `wrapped`.
QString clock_text(const QString& time, bool wrapped) {
    // The number 705 becomes " 7:05". 2530 becomes "25:30", or "01:30" when `wrapped`, where the
    // hour is filled with a zero.
    if (time.isEmpty())
        return {};
    const int number = leading_number(time);
    return (wrapped && number >= 2400 ? in_places(number - 2400, 4, u'0') : in_places(number, 4)).insert(2, u':');
}

/// A truck's tickets of one status in the columns of the month table.
Row month_columns(const Row& group, bool in_period) {
    Row row(summary_kind(SummaryCode::VehicleMonth).structure);
    row.copy(group, {CNO, NAME, LUBE});
    // Both checks read the status from the group, which is why CHEK and CHEK_CONT are among the
    // keys of the query.
    const bool shipped = status::is_shipped(group), returned = status::is_returned(group);
    const Decimal volume = group[출하량];
    const int count = group[차대수];
    // A returned load counts in both month columns, as a load and as a return; a ticket of another
    // status counts in neither.
    row.set(월_회전수, shipped || returned ? count : 0).set(월_회차수, returned ? count : 0);
    if (!in_period)
        return row;
    row.set(shipped ? 출하량 : returned ? 회차량 : 삭제량, volume);
    row.set(shipped ? 회전수 : returned ? 회차수 : 삭제수, count);
    // The month column of this row holds the count of its own group, so copying it gives the
    // period's loads. With 3 loads before the period and 2 in it, the merged row has 5 for the
    // month and 2 here.
    return row.set(총출하량, row[출하량] + row[회차량]).set(총_회전수, row[월_회전수]);
}

} // namespace

Rows vehicle_month(Database& shipping, const Period& period) {
    const Structure& structure = summary_kind(SummaryCode::VehicleMonth).structure;
    // The month range is cut in two so that no day is counted twice: for 10 to 12 March, the
    // stretches are 1 to 9 and 10 to 12 March. If the period starts on the first of the month, the
    // first stretch ends before it begins and yields no rows.
    const struct {
        QDate first, last;
        bool in_period;
    } stretches[] = {{period.s_date, std::min(period.start_date1.addDays(-1), period.e_date), false},
                     {period.start_date1, period.end_date1, true}};
    Rows rows;
    for (const auto& [first, last, in_period] : stretches)
        for (const Row& group :
             Days::tickets(shipping, first, last)
                 .group_in_order({CNO, NAME, CHEK, CHEK_CONT, LUBE}, {{출하량, "SUM(LUBE)"}, {차대수, "COUNT(*)"}}))
            if (!status::trip_only.has_code(group))
                rows.push_back(month_columns(group, in_period));
    // `copy_shared` brings in the month's count from either stretch; the period's column gets it
    // from the second alone.
    for (const auto& [first, last, in_period] : stretches)
        for (const Row& group :
             Days::water_trips(shipping, first, last).valid().group({CNO, NAME}, {{월_물차수, "COUNT(*)"}}))
            rows.emplace_back(structure).copy_shared(group).set(물차수, in_period ? group[월_물차수] : 0);
    merge(
        rows, {CNO, NAME},
        {출하량, 회전수, 회차량, 회차수, 월_회차수, 총출하량, 총_회전수, 삭제량, 삭제수, 월_회전수, 물차수, 월_물차수});
    return rows;
}

Rows by_vehicle(Database& shipping, const Period& period) {
    const Structure& structure = summary_kind(SummaryCode::Vehicles).structure;
    // NULLIF turns a blank time into NULL, which MIN skips; otherwise the blank would be the
    // earliest. MAX needs no such step, as a blank sorts below any time.
    const auto first_and_last = [](const QString& time) {
        return Terms{{첫차, "MIN(NULLIF(RTRIM(" + time + "), ''))"}, {막차, "MAX(" + time + ")"}};
    };
    Rows rows;
    // Tickets of every status are read. Those neither shipped nor returned add no volume or count,
    // but their truck gets a row and their times take part in the first and last.
    for (const Row& group : Days::tickets(shipping, period.start_date1, period.end_date1)
                                .group({CNO, NAME, CHEK, CHEK_CONT},
                                       first_and_last("TIME") + Terms{{LUBE, "SUM(LUBE)"}, {차대수, "COUNT(*)"}})) {
        Row& row = rows.emplace_back(structure).copy_shared(group);
        if (status::is_shipped(group))
            row.set(출하량, group[LUBE]).set(회전수, group[차대수]);
        else if (status::is_returned(group))
            row.set(회차수, group[차대수]);
    }
    append(rows, structure,
           Days::water_trips(shipping, period.start_date1, period.end_date1)
               .valid()
               .group({CNO, NAME}, first_and_last("wTime") + Terms{{물차수, "COUNT(*)"}}));

    // Collected before the merge, which would keep just the times of a truck's last row and lose
    // those of its other groups.
    std::map<std::pair<QString, QString>, QStringList> times;
    for (const Row& row : rows)
        for (const QString& time : {row[첫차], row[막차]})
            if (!time.isEmpty())
                times[{row[CNO], row[NAME]}] << time;
    merge(rows, {CNO, NAME}, {출하량, 회전수, 회차수, 물차수});
    for (Row& row : rows) {
        if (const QStringList& own = times[{row[CNO], row[NAME]}]; !own.isEmpty()) {
            // Times are compared as numbers, not as text. An hour past 24 therefore counts as
            // later than any time of the same day, and is wrapped only when the last time is
            // written out.
            const auto [first, last] = std::ranges::minmax(own, {}, [](const QString& t) { return leading_number(t); });
            row.set(첫차, clock_text(first, false)).set(막차, clock_text(last, true));
        }
    }
    return rows;
}

Rows ledger(Database& shipping, const Period& period, const QString& vehicle) {
    QHash<QString, Row> vehicles;
    // The trucks are kept under their trimmed numbers, and the tickets' numbers are trimmed in the
    // same way for the lookup. An empty `vehicle` is the beginning of every number, so it lets all
    // trucks in.
    for (const Row& row : shipping.select({CNO, NAME, BELONG}, "SELECT CNO, NAME, BELONG FROM car"))
        if (const QString number = row[CNO].trimmed(); !number.isEmpty() && number.startsWith(vehicle))
            vehicles.insert(number, row);

    const Days runs = Days::tickets(shipping, period.start_date1, period.end_date1)
                          .where(QString("LUBE <> 0 AND (%1 OR %2)").arg(status::shipped_sql, status::returned_sql));
    // LIKE only spares the line: `vehicles` decides.
    const Rows tickets = (vehicle.isEmpty() ? runs : runs.where("LTRIM(CNO) LIKE ?", {vehicle + u'%'}))
                             .list({CNO, DATE, SCODE, SAHO, HCODE, HYUN, BCODE, BHAP, TIME, LUBE, CODE, CONO});
    const Structure& structure = summary_kind(SummaryCode::Ledger).structure;
    Rows rows;
    for (const Row& ticket : tickets) {
        // A ticket whose truck is not among those chosen above has no row in the ledger.
        const auto truck = vehicles.constFind(ticket[CNO].trimmed());
        if (truck == vehicles.cend())
            continue;
        // The values are matched to the fields by position, so they must follow the Ledger
        // structure exactly. LUBE is given twice: the second fills 출하량, which `merge` sums, while
        // the first stays as it is on the last ticket. Two tickets of 6 and 3 m³ in one run leave
        // 3 and 9. The running number is set in the order of day and number, so a merged row keeps
        // that of its later ticket.
        rows.emplace_back(structure, std::vector<Value>{truck->value(CNO), truck->value(NAME), truck->value(BELONG),
                                                        ticket.value(DATE), ticket.value(SCODE), ticket.value(SAHO),
                                                        ticket.value(HCODE), ticket.value(HYUN), ticket.value(BCODE),
                                                        ticket.value(BHAP), ticket.value(TIME), ticket.value(LUBE),
                                                        ticket.value(LUBE), Decimal(rows.size() + 1),
                                                        ticket.value(CODE), ticket.value(CONO)});
    }
    // Two tickets of one run share a row, and the m³ of both stay in it.
    merge(rows, {BELONG, CNO, DATE, TIME, SCODE, HCODE}, {출하량});
    return rows;
}

} // namespace remicon::summary_rows
