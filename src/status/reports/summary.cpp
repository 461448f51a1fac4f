/*
 * Holds the catalogue of summaries and builds any one of them from the server. A code leads
 * through `summary_kind` to its button, layout name, title and row structure, and through the
 * switch in `Summary::build` to the function that makes its rows. The ticket volumes by day are
 * read once and serve both the totals and the lists by day and by month. A new code needs an entry
 * in the catalogue as well as a case in the switch.
 */
#include "status/reports/summary.h"

#include "status/reports/result_fields.h"
#include "status/reports/summary_rows.h"

namespace remicon {

std::span<const SummaryKind> summary_kinds() {
    using namespace result;
    using enum SummaryCode;
    // The order of fields is relied on elsewhere: `tickets` and `plans` select their columns in
    // it, and `ledger` fills its rows by position. A field added or moved here has to be added or
    // moved there too.
    static const Fields order{SCODE, SAHO, HCODE, HYUN, BCODE, BHAP};
    static const Fields loads = Fields{CODE} + order + Fields{출하량, 차대수, 물차수};
    static const Fields volumes{관수량, 민수량, 출하량, 합계량};
    static const SummaryKind kinds[] = {
        {Customers, "거래처별(A4)", "ger_SONG", "거래처별 출하일보(A4)", Fields{mgGubun} + loads},
        {CustomersA5, "거래처별(A5)", "ger_SONG_A5", "거래처별 출하일보(A5)", Fields{mgGubun} + loads},
        {ByPlan, "예정별", "INSU_SONG", "예정별 출하일보", loads},
        {Mixes, "규 격 별", "TYPE_SONG", "규 격 별 출하일보", {BCODE, BHAP, HONHWA, 출하량}},
        {VehicleMonth, "차량월별", "CAR_SONG", "차 량 별 출하일보",
         Fields{CNO, NAME, LUBE, 출하량, 회전수, 회차량, 회차수, 월_회차수, 총출하량, 총_회전수, 삭제량, 삭제수,
                월_회전수, 물차수, 월_물차수}},
        {Tickets, "송장발행내역", "SANGSE_SONG", "거래처별 상세",
         order + Fields{CONO, CNO, NAME, TIME, LUBE, 출하량, DATE}},
        {Plans, "예정현황", "yejung", "예정별 출하일보", Fields{mgGubun, CODE} + order + Fields{YE}},
        {Vehicles, "차량별", "car_son1", "차 량 별 출하일보", {CNO, NAME, 출하량, 회전수, 회차수, 물차수, 첫차, 막차}},
        {Ledger, "차량 원장", "car_son2", "차 량 별 출하일보",
         Fields{CNO, NAME, BELONG, DATE} + order + Fields{TIME, LUBE, 출하량, 순번, CODE, CONO}},
        {Hours, "시간대별", "time_son", "시간대별 출하일보", {time1, 출하량}},
        {Days, "날자별", "month_song", "날 자 별 출하일보", Fields{DATE} + volumes},
        {Months, "월별", "year_song", "날 자 별 출하일보", Fields{월} + volumes + Fields{DATE}},
    };
    return kinds;
}

// The result of the search is used without a check, so every code must have its entry in
// `summary_kinds`.
const SummaryKind& summary_kind(SummaryCode code) {
    return *std::ranges::find(summary_kinds(), code, &SummaryKind::code);
}

// For a period that starts on 10 March, the list by month begins on 1 January and the list by day
// at `s_date`; the others begin on 10 March.
QDate Summary::first_day() const {
    if (code == SummaryCode::Months)
        return {period.start_date1.year(), 1, 1};
    return code == SummaryCode::Days ? period.s_date : period.start_date1;
}

Summary Summary::build(Database& shipping, SummaryCode code, const Period& period, const QString& vehicle) {
    using enum SummaryCode;
    // The days must reach back to `s_date` for the totals even when the rows begin later. With a
    // period from 10 March and a month range from 1 March, a list by customer reads from 1 March,
    // and a list by month from 1 January.
    const QDate first = std::min(Summary{code, period}.first_day(), period.s_date);
    const DayVolumes days = day_volumes(shipping, first, period.e_date);
    // A lambda, so that only the query of the chosen summary is run.
    const auto rows = [&] {
        switch (code) {
        case Customers:
        case CustomersA5:
            return summary_rows::by_customer(shipping, period);
        case ByPlan:
            return summary_rows::by_plan(shipping, period);
        case Mixes:
            return summary_rows::by_mix(shipping, period);
        case VehicleMonth:
            return summary_rows::vehicle_month(shipping, period);
        case Tickets:
            return summary_rows::tickets(shipping, period);
        case Plans:
            return summary_rows::plans(shipping, period);
        case Vehicles:
            return summary_rows::by_vehicle(shipping, period);
        case Ledger:
            return summary_rows::ledger(shipping, period, vehicle.trimmed());
        case Hours:
            return summary_rows::by_hour(shipping, period);
        case Days:
            return summary_rows::by_day(days, first, period.e_date);
        case Months:
            return summary_rows::by_month(days, first, period.e_date);
        }
        Q_UNREACHABLE();
    };
    return {code, period, PeriodTotals::read(shipping, period, days), rows()};
}

} // namespace remicon
