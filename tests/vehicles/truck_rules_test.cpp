#include "truck_desk.h"
#include "vehicles/trip_table.h"

namespace remicon {
namespace {

using namespace car_work;

class TruckRules : public OnBothDatabases, public TruckDesk {
protected:
    TruckRules() : TruckDesk(GetParam()) { start(); }

    QStringList everything() {
        QStringList all;
        for (const ServerTable* each : truck_tables())
            all += lines_of(plant.truck.fetch(*each, "1 = 1 ORDER BY " + column_list(each->key)),
                            each->structure.fields());
        return all;
    }
    /// Fails each statement of the action in turn, and finally lets it through.
    void expect_all_or_nothing(Database& database, const std::function<void()>& action) {
        const QStringList before = everything();
        for (int nth = 1;; ++nth) {
            const FailingStatement fault(database, nth);
            const bool failed = failure_of(action).has_value();
            ASSERT_EQ(failed, fault.has_failed()) << "statement " << nth;
            if (!failed)
                return;
            ASSERT_EQ(everything(), before) << "statement " << nth;
        }
    }
};
ON_BOTH_DATABASES(TruckRules);

TEST_P(TruckRules, AttendanceCarriesTheLatestTotalsAndHappensOnceADay) {
    dialogs.ok("차번호가 없습니다.").ok("미 등록된 차량입니다. ").ok("출근 등록 하였습니다.").ok("이미 출근");
    출근등록(station(), " ", "김기사");
    출근등록(station(), "1004", "박기사");
    출근등록(station(), "1004", " 김기사 ");
    출근등록(station(), "1004", "김기사", "30");
    EXPECT_EQ(days("carno = '1004' AND plandate > '2026-03'",
                   {plandate, drivername, carstatus, standbyorder, tagtime, daytotal, monthtotal, yeartotal, groupid}),
              L{"2026-03-05|김기사|10|4|09:30:00|0|0|39|4"});
    EXPECT_EQ(waiting_line(),
              (L{"1002|0|1|06:10:00", "1001|6|1|06:30:00", "1004|0|4|09:30:00", "1003|1|990|06:00:00"}));
}

TEST_P(TruckRules, AttendanceStartsTheTotalsFromTheTrucksLastEarlierDay) {
    // The new row's "truck|day|daytotal|monthtotal|yeartotal".
    const struct {
        QDate day;
        QString driver, row;
    } cases[] = {{{2026, 3, 6}, "최기사", "1003|2026-03-06|0|1|0"},  // the same month: that day's trips are added
                 {{2026, 3, 6}, "한기사", "1001|2026-03-06|0|6|5"},  // the rows of the month's end and April come later
                 {{2026, 4, 2}, "김기사", "1004|2026-04-02|0|0|39"}, // a new month begins at 0
                 {{2027, 1, 4}, "한기사", "1001|2027-01-04|0|0|0"}}; // and a new year at 0 as well
    for (const auto& each : cases) {
        station().yydate = each.day;
        dialogs.ok("출근 등록 하였습니다.");
        출근등록(station(), each.row.left(4), each.driver);
        EXPECT_EQ(days("plandate = '" + plan_date(each.day) + "' AND carno = '" + each.row.left(4) + "'",
                       {carno, plandate, daytotal, monthtotal, yeartotal}),
                  L{each.row});
    }
}

TEST_P(TruckRules, TheRotationRenumbersTheRegisterAndTheDayButNotTrucksSentOut) {
    dialogs.ok("등록되지 않은 차량번호 입니다.");
    EXPECT_FALSE(rotate_to_start_car(station(), "9999"));
    EXPECT_FALSE(rotate_to_start_car(station(), " "));
    expect_all_or_nothing(station().nhndtruck, [&] { rotate_to_start_car(station(), "1003"); });
    EXPECT_EQ(lines_of(plant.truck.fetch(truck_car::table(), "1 = 1 ORDER BY carno"), {priororder}),
              (L{"3", "4", "1", "2"}));
    EXPECT_EQ(days("plandate BETWEEN '2026-03-05' AND '2026-03-31'", {standbyorder}), (L{"3", "4", "990", "1"}));
    EXPECT_EQ(read_start_car(station()), "1003");
    EXPECT_TRUE(plant.truck.fetch(conf_config::table()).at(0)[conf_config::EditDate].isValid());
    EXPECT_EQ(stamp(), "09:30:00");

    station().nhndtruck.disconnect();
    dialogs.ok("SQL ERROR ");
    EXPECT_FALSE(read_start_car(station()));
}

TEST_P(TruckRules, AChangedDayTotalReachesTheLaterDaysOfItsMonthOnly) {
    expect_all_or_nothing(station().truck_views, [&] { set_credited_trips(station(), "1001", 2); });
    EXPECT_TRUE(set_credited_trips(station(), "1001", 2));
    EXPECT_EQ(totals(), (L{"5|0|0", "3|0|5", "5|3|5", "1|8|7", "0|0|12"}));
    EXPECT_EQ(lines_of(credited_trips(station()), {carno, dayadjust, monthadjus}),
              (L{"1001|2|3", "1002|0|0", "1003|0|0"}));
    EXPECT_FALSE(set_credited_trips(station(), "1004", 1));
    EXPECT_FALSE(set_credited_trips(station(), "", 1));

    expect_all_or_nothing(station().truck_views, [&] {
        edit_day_row(station(), "1001", [](Row& row) { row.set(carno, "1009").set(dayreal, 0); });
    });
    EXPECT_EQ(totals(), (L{"5|0|0", "3|0|5", "1|5|4", "0|0|12"}));
    EXPECT_EQ(days("carno = '1009'", {daytotal}), L{"2"});
}

TEST_P(TruckRules, TheYearIsRecomputedTruckByTruck) {
    plant.truck.execute("UPDATE CarWork SET daytotal = 9, monthtotal = NULL, yeartotal = 99");
    plant.truck.execute("INSERT INTO CarWork (plandate, carno, dayreal) VALUES ('2025-12-31', '1002', 8)");
    expect_all_or_nothing(station().truck_views, [&] { 집계정리(station(), 2026); });
    EXPECT_EQ(totals(), (L{"5|0|0", "3|0|5", "3|3|5", "1|6|5", "0|0|12"}));
    EXPECT_EQ(days("carno = '1002'", {daytotal, monthtotal, yeartotal}), (L{"0|0|0", "0|0|0"}));
}

TEST_P(TruckRules, DispatchTicketsAndWaterTripsMarkTheDayRow) {
    const Fields fields{carstatus, standbyorder, invoiceno, invoicetime, planno, dayreal, daytotal};
    standbyupdate(station(), station().yydate, "1004", 3, 7, "0930");
    EXPECT_EQ(host()->messages.last(), "금일 운행 차량이 아님니다");
    standbyupdate(station(), station().yydate, "1002", 3, 7, "0930");
    EXPECT_EQ(days("carno = '1002'", fields), L{"20|990|7|09:30:00|3|0|0"});
    EXPECT_EQ(waiting_line().size(), 2);

    Row ticket = Row(songjang::table().structure).set(songjang::CNO, "1001").set(songjang::TIME, "0945");
    for (const int day : {2, 5})
        count_ticket_trip(station(), ticket.set(songjang::DATE, {2026, 3, day}));
    EXPECT_EQ(days("carno = '1001' AND plandate IN ('2026-03-02', '2026-03-05')", fields),
              (L{"20|1|0||0|3|4", "20|1|0|09:45:00|0|4|4"}));
    EXPECT_EQ((L{stamp(), host()->timer_tag}), (L{"09:30:00", "09:30:00"}));
    EXPECT_EQ(waiting_line(), L{"1003|1|990|06:00:00"});

    dialogs.ok("등록된 차량이 아님니다").ok("등록된 차량이 아님니다").ok("금일 운행 차량이 아님니다");
    waterupdw(station(), "1003", +1);
    waterupdw(station(), "1004", +1);
    EXPECT_EQ(waiting_line(), L{"1003|2|990|06:00:00"});
}

} // namespace
} // namespace remicon
