#include "status/day_figures.h"

#include "schema/ticket_status.h"

namespace remicon {

using namespace songjang;

DayFigures DayFigures::of(const Cursor& plans, const Cursor& tickets) {
    DayFigures figures{.planned = plans.sum(yejung::YE)};
    for (const Row& ticket : tickets.rows()) {
        Output& unit = figures.units[leading_number(ticket[BNO]) % 2 ? 0 : 1]; // "3" is unit 1's mortar.
        if (status::is_shipped(ticket))
            unit.shipped += ticket[LUBE];
        if (status::is_trip(ticket))
            ++unit.trips;
    }
    return figures;
}

const Structure& 거래처별송장::structure() {
    static const Structure fields{예정, 거래처, 현장명, 규격명, 출하량, 시간, 차번호, 대수, 누적량, 수정, 호기};
    return fields;
}

Rows 거래처별송장::of_plan(const Cursor& tickets, int code) {
    Rows rows;
    for (const Row& ticket : tickets.rows())
        if (ticket[CODE] == code && status::is_shipped(ticket))
            rows.push_back({structure(),
                            {ticket.value(CODE), ticket[SAHO], ticket[HYUN], ticket[BHAP], ticket[LUBE], ticket[TIME],
                             QString(ticket[CNO] + u'(' + ticket[NAME].trimmed() + u')'), ticket.value(NUGE1),
                             ticket[NUGE2], ticket[CHEK_CONT], ticket[BNO]}});
    return rows;
}

} // namespace remicon
