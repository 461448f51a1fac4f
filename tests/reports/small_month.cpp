/*
 * Fills a shipping database with a handful of tickets, trips, plans and two cars. Tickets, trips
 * and plans all start from of_plan, so the columns that go with a plan number agree from table to
 * table. Two UPDATE statements then alter some tickets, so they must run after the inserts. The
 * expected figures in the summary tests are sums over these rows: changing one volume, state or
 * time moves several of them.
 */
#include "reports/small_month.h"

#include "schema/ticket_status.h"
#include "support/testing.h"

namespace remicon {
namespace {

using namespace songjang;

/// Even plans are the government's.
Row of_plan(const ServerTable& table, int plan) {
    Row row(table.structure);
    row.set(CODE, plan);
    if (plan % 2 == 0)
        return row.set(SCODE, "200001")
            .set(SAHO, "시청")
            .set(HCODE, "0001")
            .set(HYUN, "도로")
            .set(BCODE, "2001")
            .set(BHAP, "25-21");
    return row.set(SCODE, "100001")
        .set(SAHO, "가람")
        .set(HCODE, "0002")
        .set(HYUN, "학교")
        .set(BCODE, "1001")
        .set(BHAP, "25-24");
}

QDate march(int day) {
    // Day 0 is 28 February and day 1 is 1 March, so the first ticket falls in the month before.
    return QDate(2026, 2, 28).addDays(day);
}

} // namespace

void add_small_month(Database& shipping) {
    using namespace status;
    // The state decides whether a load counts as shipped. Day 4 comes to 6.00 + 4.10 = 10.10
    // without the deleted 6.00, and day 5 to 2.20 + 5.10 + 1.10 + 0.20 = 8.60 without the returned
    // and trip_only loads.
    const struct {
        int day, number, plan;
        const char *truck, *driver, *time;
        Decimal volume;
        TicketStatus state;
    } tickets[] = {
        {0, 1, 1, "1111", "김", "0900", 5.00_m3, issued},       {2, 1, 1, "1111", "김", "0800", 6.00_m3, issued},
        {2, 2, 1, "2222", "박", "0830", 3.00_m3, returned},     {4, 1, 1, "1111", "김", "0705", 6.00_m3, issued},
        {4, 2, 2, "2222", "박", "0930", 4.10_m3, reprinted},    {4, 3, 1, "1111", "김", "1000", 6.00_m3, deleted},
        {5, 1, 3, "1111", "김", "0705", 2.20_m3, modified},     {5, 2, 2, "2222", "박", "0945", 6.00_m3, returned},
        {5, 3, 2, "2222", "최", "1100", 5.10_m3, unit_swapped}, {5, 4, 3, "1111", "김", "0600", 6.00_m3, trip_only},
        {5, 5, 3, "1111", "김", "2530", 1.10_m3, restored},     {5, 6, 2, "9999", "이", "1110", 0.20_m3, issued},
        {6, 1, 1, "1111", "김", "0800", 6.00_m3, issued}};
    for (const auto& each : tickets) {
        Row row = of_plan(table(), each.plan);
        row.set(DATE, march(each.day)).set(CONO, each.number).set(CNO, each.truck).set(NAME, each.driver);
        shipping.insert(table(), each.state.apply_to(row.set(TIME, each.time).set(LUBE, each.volume)));
    }
    // As another program would leave them.
    shipping.execute("UPDATE songjang SET CHEK = NULL, SAHO = '가람  ', HONHWA = '지연' WHERE TIME = '2530'");
    // CONO starts again each day, so this reaches two tickets: the deleted one of day 4 and the
    // unit_swapped one of day 5.
    shipping.execute("UPDATE songjang SET CHEK_CONT = NULL, HONHWA = NULL WHERE CONO = 3");

    // Plan 4 has a trip here but no ticket and no yejung row, which gives the per-plan summary a
    // line with zero volume.
    const struct {
        int day, number, plan;
        const char *truck, *driver, *time, *unit;
        int state;
    } trips[] = {{2, 1, 1, "1111", "김", "0630", "1", 0},
                 {4, 1, 1, "3333", "정", "1500", "2", 0},
                 {5, 1, 4, "3333", "정", "0640", "1", 0},
                 {5, 2, 1, "1111", "김", "0500", "1", 1},
                 {5, 3, 1, "", "", "0700", "1", 0}}; // never given a truck, so no trip
    for (const auto& each : trips) {
        Row row = of_plan(wator::table(), each.plan);
        row.set(wator::wDate, march(each.day)).set(CONO, each.number).set(CNO, each.truck).set(NAME, each.driver);
        shipping.insert(wator::table(), row.set(wator::wTime, each.time).set(BNO, each.unit).set(CHEK, each.state));
    }
    for (const auto& [day, plan, volume] : {std::array{2, 1, 9}, {4, 1, 12}, {5, 2, 20}, {5, 3, 7}})
        shipping.insert(yejung::table(), of_plan(yejung::table(), plan).set(DATE, march(day)).set(yejung::YE, volume));
    shipping.execute(
        "INSERT INTO car (CNO, NAME, BELONG) VALUES ('1111', '김기사', '자차'), ('2222', '박기사', '용차')");
}

} // namespace remicon
