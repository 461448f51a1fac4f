/*
 * Builds the rows of the lists by customer, by plan, by mix, by ticket and of plans, from
 * `start_date1` through `end_date1`. The first three let the server group and sum, bring the
 * groups into the structure of their summary and merge those whose keys match; the other two read
 * row by row. Tickets go in ahead of water trips, and that order matters, because `merge` takes
 * the fields that it doesn't sum from the last row of equal keys.
 */
#include "status/reports/result_fields.h"
#include "status/reports/summary_rows.h"
#include "status/reports/tally.h"

namespace remicon::summary_rows {

using namespace result;
using namespace tally;

namespace {

Terms order_columns() {
    return {SCODE, SAHO, HCODE, HYUN, BCODE, BHAP};
}

Days valid_tickets(Database& shipping, const Period& period) {
    return Days::tickets(shipping, period.start_date1, period.end_date1).valid();
}

Days valid_water_trips(Database& shipping, const Period& period) {
    return Days::water_trips(shipping, period.start_date1, period.end_date1).valid();
}

/// Groups of tickets, and after them the water trips of each plan.
Rows with_water_trips(SummaryCode code, const Rows& groups, const Days& trips) {
    Rows rows;
    append(rows, summary_kind(code).structure, groups);
    append(rows, summary_kind(code).structure,
           trips.group_in_order(order_columns() + Terms{CODE}, {{물차수, "COUNT(*)"}}));
    return rows;
}

} // namespace

Rows by_customer(Database& shipping, const Period& period) {
    Rows groups = valid_tickets(shipping, period)
                      .group(order_columns(), {{CODE, "MAX(CODE)"}, {출하량, "SUM(LUBE)"}, {차대수, "COUNT(*)"}});
    // Leaves the highest CODE last among equal keys, which is the one `merge` keeps; where water
    // trips share the keys, theirs comes later and is kept instead.
    sort(groups, {CODE});
    Rows rows = with_water_trips(SummaryCode::Customers, groups, valid_water_trips(shipping, period));
    merge(rows, {SAHO, SCODE, HYUN, HCODE, BCODE, BHAP}, {출하량, 차대수, 물차수});
    // With no keys given, each class keeps the order by SAHO that `merge` has just made.
    sort_by_class(rows, {});
    for (Row& row : rows)
        row.set(mgGubun, row[SCODE].left(1));
    return rows;
}

Rows by_plan(Database& shipping, const Period& period) {
    // CODE is one of the keys here, so no plan number has to be picked and the groups may come in
    // any order.
    const Rows groups = valid_tickets(shipping, period)
                            .group(Terms{CODE} + order_columns(), {{출하량, "SUM(LUBE)"}, {차대수, "COUNT(*)"}});
    Rows rows = with_water_trips(SummaryCode::ByPlan, groups, valid_water_trips(shipping, period));
    merge(rows, {SCODE, CODE, SAHO, HCODE, HYUN, BCODE, BHAP}, {출하량, 차대수, 물차수});
    return rows;
}

Rows by_mix(Database& shipping, const Period& period) {
    Rows rows;
    append(rows, summary_kind(SummaryCode::Mixes).structure,
           valid_tickets(shipping, period).group_in_order({BCODE, BHAP, HONHWA}, {{출하량, "SUM(LUBE)"}}));
    // BHAP and HONHWA are no keys: they are those of the mix's last ticket, which `group_in_order`
    // has put last.
    merge(rows, {BCODE}, {출하량});
    return rows;
}

Rows tickets(Database& shipping, const Period& period) {
    constexpr int water_trip_number = 9999;
    const Structure& structure = summary_kind(SummaryCode::Tickets).structure;
    // Day and number are a ticket's key, so each is a row of its own. These columns are the result's, in its order.
    Rows rows = valid_tickets(shipping, period)
                    .list(order_columns() + Terms{CONO, CNO, NAME, TIME, LUBE, {출하량, "LUBE"}, DATE});
    // `copy_shared` matches by field name, so wTime and wDate are read under the names that
    // tickets use.
    const Terms trip_columns{SCODE, SAHO, HCODE, HYUN, CNO, NAME, {TIME, "wTime"}, {DATE, "wDate"}};
    for (const Row& trip : valid_water_trips(shipping, period).list(trip_columns))
        rows.emplace_back(structure)
            .copy_shared(trip)
            .set(BCODE, "물차")
            .set(BHAP, "물차")
            .set(CONO, water_trip_number);
    sort_by_class(rows, {SAHO, SCODE, HYUN, HCODE, BCODE}); // Within these they stay by day and number.
    return rows;
}

Rows plans(Database& shipping, const Period& period) {
    // SCODE first fills the place of mgGubun, so that the columns stand in the order of the
    // result; the loop then sets the class itself.
    Rows rows = Days::plans(shipping, period.start_date1, period.end_date1)
                    .list(Terms{{mgGubun, "SCODE"}, CODE} + order_columns() + Terms{YE});
    for (Row& row : rows)
        row.set(mgGubun, row[SCODE].left(1));
    sort_by_class(rows, {SAHO, SCODE, HYUN, HCODE, BCODE});
    return rows;
}

} // namespace remicon::summary_rows
