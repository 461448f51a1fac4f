/*
 * Builds summaries on each database backend and compares their rows, flattened to text, with
 * figures worked out by hand. The fixture fills the shipping database before each test, and rows()
 * uses whatever period was assigned last. Later tests add tickets of their own: nulls and blanks
 * from a year earlier, then a bulk load of fractions that must add up exactly.
 */
#include "reports/small_month.h"
#include "status/reports/result_fields.h"
#include "status/reports/summary.h"
#include "support/plant.h"

namespace remicon {
namespace {

using namespace result;
using enum SummaryCode;

class Summaries : public OnBothDatabases {
protected:
    Summaries() { add_small_month(plant.shipping); }
    // With no fields given, the kind's whole structure is printed, so a new column in a summary
    // changes the expectations that name no fields.
    QString rows(SummaryCode code, const Fields& fields = {}, const QString& vehicle = {}) {
        return lines_of(Summary::build(plant.shipping, code, period, vehicle).rows,
                        fields.empty() ? summary_kind(code).structure.fields() : fields)
            .join(" / ");
    }

    Plant plant{GetParam()};
    Period period = report_period({2026, 3, 4}, {2026, 3, 5});
};
ON_BOTH_DATABASES(Summaries);

TEST_P(Summaries, MatchTheMonthWorkedOutByHand) {
    const PeriodTotals sums = PeriodTotals::read(plant.shipping, period);
    // Day 4 gives 10.10 and day 5 gives 8.60, together 18.70. The even plans hold 4.10 + 5.10 +
    // 0.20 = 9.40 of it. TMG1 covers the month so far, adding the 6.00 of day 2 to the period's
    // 9.30.
    EXPECT_THAT((std::array{sums.LUBE_TOTAL, sums.GA_TOTAL, sums.TMG1, sums.TMG2, sums.last_day.all}),
                testing::ElementsAre(18.7_m3, 9.4_m3, 15.3_m3, 9.4_m3, 8.6_m3));
    EXPECT_THAT((std::array{sums.CNT1_TOTAL, sums.last_day.loads, sums.water_trips, sums.month_water_trips}),
                testing::ElementsAre(6, 4, 2, 3));

    EXPECT_EQ(rows(Customers),
              "2|4|200001|시청|0001|도로|2001|25-21|9.40|3|1 / 1|1|100001|가람|0002|학교|1001|25-24|9.30|3|1");
    EXPECT_EQ(rows(CustomersA5), rows(Customers));
    EXPECT_EQ(rows(ByPlan, {CODE, SAHO, 출하량, 차대수, 물차수}),
              "1|가람|6.00|1|1 / 3|가람|3.30|2|0 / 2|시청|9.40|3|0 / 4|시청|0.00|0|1");
    EXPECT_EQ(rows(Mixes), "1001|25-24|지연|9.30 / 2001|25-21||9.40");
    EXPECT_EQ(rows(Tickets, {SAHO, BHAP, CONO, TIME, 출하량}),
              "시청|25-21|2|0930|4.10 / 시청|25-21|3|1100|5.10 / 시청|25-21|6|1110|0.20 / 시청|물차|9999|0640|0.00 / "
              "가람|25-24|1|0705|6.00 / 가람|25-24|1|0705|2.20 / 가람|25-24|5|2530|1.10 / 가람|물차|9999|1500|0.00");
    EXPECT_EQ(rows(Plans, {mgGubun, CODE, YE}), "2|2|20.00 / 1|1|12.00 / 1|3|7.00");
    // Hour 07 is 6.00 + 2.20. The ticket of 2530 stays under hour 25 and does not move to 01.
    EXPECT_EQ(rows(Hours), "07|8.20 / 09|4.10 / 11|5.30 / 25|1.10");
    // The days run from the 1st even though the period starts on the 4th, and the last column is a
    // running total: 6.00, then 16.10, then 24.70.
    EXPECT_EQ(rows(Days, {관수량, 민수량, 합계량}),
              "0.00|0.00|0.00 / 0.00|6.00|6.00 / 0.00|0.00|6.00 / 4.10|6.00|16.10 / 5.30|3.30|24.70");
    EXPECT_EQ(rows(Months, {월, 관수량, 출하량, 합계량}),
              "01|0.00|0.00|0.00 / 02|0.00|5.00|5.00 / 03|9.40|24.70|29.70");

    EXPECT_EQ(rows(VehicleMonth), "1111|김|0.00|9.30|3|0.00|0|0|9.30|3|6.00|1|4|0|1 / "
                                  "2222|박|6.00|4.10|1|6.00|1|2|10.10|2|0.00|0|3|0|0 / "
                                  "2222|최|5.10|5.10|1|0.00|0|0|5.10|1|0.00|0|1|0|0 / "
                                  "3333|정|0.00|0.00|0|0.00|0|0|0.00|0|0.00|0|0|2|2 / "
                                  "9999|이|0.20|0.20|1|0.00|0|0|0.20|1|0.00|0|1|0|0");
    // Rows are per truck and driver, so 2222 appears twice. Loads without shipped volume still set
    // the times: 1111 starts at 6:00 with its trip_only ticket and ends at 01:30, which is 2530.
    EXPECT_EQ(rows(Vehicles), "1111|김|9.30|3|0|0| 6:00|01:30 / 2222|박|4.10|1|1|0| 9:30| 9:45 / "
                              "2222|최|5.10|1|0|0|11:00|11:00 / 3333|정|0.00|0|0|2| 6:40|15:00 / "
                              "9999|이|0.20|1|0|0|11:10|11:10");
    // The names come from the car table, 김기사 rather than the ticket's 김, and truck 9999, which has
    // no row there, does not appear. The returned load of 0945 is listed.
    EXPECT_EQ(rows(Ledger, {BELONG, NAME, TIME, 출하량}),
              "용차|박기사|0930|4.10 / 용차|박기사|0945|6.00 / 용차|박기사|1100|5.10 / "
              "자차|김기사|0705|6.00 / 자차|김기사|0705|2.20 / 자차|김기사|2530|1.10");
    EXPECT_EQ(rows(Ledger, {CNO, CONO}, "2222"), "2222|2 / 2222|2 / 2222|3");
    // The vehicle is compared as plain text, so a LIKE wildcard matches nothing.
    EXPECT_EQ(rows(Ledger, {CNO}, "%"), "");
}

TEST_P(Summaries, RunOnAcrossMonthsAndYearsAndSurviveNulls) {
    plant.shipping.execute("INSERT INTO songjang (DATE, CONO, LUBE, SCODE, TIME, CNO, NAME, CODE, BCODE) VALUES "
                           "('2025-03-31', 1, 2, NULL, NULL, NULL, NULL, NULL, NULL), "
                           "('2025-03-31', 2, NULL, '', '', '', '', 0, '')");
    period = report_period({2025, 3, 31}, {2026, 3, 2});
    EXPECT_THAT(rows(Months, {월, 민수량, 합계량}), Says("2025.03|2.00|2.00 / 2025.04|0.00|2.00"));
    EXPECT_THAT(rows(Months, {월, 민수량, 합계량}), Says("2026.02|5.00|7.00 / 2026.03|6.00|13.00"));
    EXPECT_THAT(rows(Days, {DATE, 합계량}), Says("2026.02.28|7.00 / 2026.03.01|7.00 / 2026.03.02|13.00"));
    // The null and the empty SCODE share one row with two loads, and the null volume adds nothing
    // to its 2.00.
    EXPECT_EQ(rows(Customers, {SCODE, 출하량, 차대수}), "100001|11.00|2 / |2.00|2");
    EXPECT_THAT(rows(Vehicles), Says("||2.00|2|0|0|| / 1111"));

    period = report_period({2026, 3, 5}, {2026, 3, 2}); // Only the month range holds anything.
    for (const SummaryCode code : {Customers, ByPlan, Mixes, Tickets, Plans, Vehicles, Ledger, Hours})
        EXPECT_EQ(rows(code), "");
    // The month range ends on 2 March, where each truck has one ticket; the returned one of 2222
    // counts as a turn too.
    EXPECT_EQ(rows(VehicleMonth, {CNO, 회전수, 월_회전수}), "1111|0|1 / 2222|0|1");
}

TEST_P(Summaries, SumAYearOfFractionsExactly) {
    // The year 2024 keeps these tickets apart from the small month, whose car rows for 1111 and
    // 2222 also serve the trucks used here.
    for (QDate day(2024, 1, 1); day < QDate(2024, 10, 27); day = day.addDays(1)) // 300 days of 400 tickets.
        plant.shipping.execute(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
            "INSERT INTO songjang (DATE, CONO, CODE, SCODE, SAHO, HYUN, BCODE, CNO, TIME, LUBE) SELECT '" +
            day.toString(Qt::ISODate) +
            "', i, i % 20, 199990 + i % 20, '거래처', '현장', i % 10, 1111 * (1 + i % 2), 1000 + i, 5.13 FROM n");
    period = report_period({2024, 1, 1}, {2024, 12, 31});
    for (const SummaryKind& kind : summary_kinds()) {
        if (!kind.structure.has(출하량))
            continue;
        const Summary summary = Summary::build(plant.shipping, kind.code, period);
        Decimal total;
        for (const Row& row : summary.rows)
            total += row[출하량];
        // 120,000 tickets of 5.13 make 615,600. Binary floating point cannot hold 5.13 exactly, so
        // a sum in doubles could drift. SCODE runs from 199990 to 200009, which puts half the
        // tickets at 200000 or above, hence 307,800.
        EXPECT_EQ(total, 615'600) << kind.report.toStdString();
        EXPECT_EQ(summary.totals.GA_TOTAL, 307'800);
    }
}

} // namespace
} // namespace remicon
