/*
 * Sums a day's plans and tickets into figures for two units, and lists the shipped tickets of one
 * plan. The list comes either from a cursor already loaded or straight from the server; both ways
 * share the same shipped test and the same row builder, so they show a ticket alike.
 */
#include "status/day_figures.h"

#include "schema/shipping.h"
#include "schema/ticket_status.h"

namespace remicon {

using namespace songjang;

DayFigures DayFigures::of(const Cursor& plans, const Cursor& tickets) {
    DayFigures figures{.planned = plans.sum(yejung::YE)};
    for (const Row& ticket : tickets.rows()) {
        Output& unit = figures.units[leading_number(ticket[BNO]) % 2 ? 0 : 1]; // "3" is unit 1's mortar.
        // Volume and trips are tested apart, so a ticket may count towards one and not the other.
        if (status::is_shipped(ticket))
            unit.shipped += ticket[LUBE];
        if (status::is_trip(ticket))
            ++unit.trips;
    }
    return figures;
}

const Structure& 거래처별송장::structure() {
    // listed() fills these eleven fields by position, so a change of order here needs the same
    // change there.
    static const Structure fields{예정, 거래처, 현장명, 규격명, 출하량, 시간, 차번호, 대수, 누적량, 수정, 호기};
    return fields;
}

namespace {

// The vehicle column joins number and trimmed name: "12" and "Kim " give "12(Kim)".
Row listed(const Row& ticket) {
    return {거래처별송장::structure(),
            {ticket.value(CODE), ticket[SAHO], ticket[HYUN], ticket[BHAP], ticket[LUBE], ticket[TIME],
             QString(ticket[CNO] + u'(' + ticket[NAME].trimmed() + u')'), ticket.value(NUGE1), ticket[NUGE2],
             ticket[CHEK_CONT], ticket[BNO]}};
}

} // namespace

Rows 거래처별송장::of_plan(const Cursor& tickets, int code) {
    Rows rows;
    for (const Row& ticket : tickets.rows())
        if (ticket[CODE] == code && status::is_shipped(ticket))
            rows.push_back(listed(ticket));
    return rows;
}

Rows 거래처별송장::of_plan(Database& shipping, QDate date, int code) {
    // Only what the list shows: a busy day has thousands of tickets, and this runs on every move in the plan grid.
    static const Fields columns{CONO, CODE, SAHO,  HYUN,  BHAP, LUBE,      TIME,
                                CNO,  NAME, NUGE1, NUGE2, CHEK, CHEK_CONT, BNO};
    // listed() and is_shipped() read from these narrow rows, so a field that either begins to use
    // must also join `columns`.
    static const Structure read(columns);
    Rows rows;
    const QString sql = "SELECT " + column_list(columns) + " FROM " + songjang::table().name +
                        " WHERE DATE = ? AND CODE = ? ORDER BY " + column_list(songjang::table().key);
    for (const Row& ticket : shipping.select(read, sql, {date, code}))
        if (status::is_shipped(ticket))
            rows.push_back(listed(ticket));
    return rows;
}

} // namespace remicon
