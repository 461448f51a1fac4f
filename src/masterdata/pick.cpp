#include "masterdata/pick.h"

#include "schema/sales.h"

namespace remicon {
namespace {

/// What plans and tickets take alike.
Row with_shared_fields(Row row, CodeTable table, const Row& pick) {
    using namespace yejung;
    switch (table) {
    case CodeTable::Customers:
        row.set(SCODE, pick[vrel110::D11_CODE]).set(SAHO, pick[vrel110::D11_CNAME]);
        return row.set(S_TEL, pick[vrel110::D11_TEL]).set(S_GER, pick[vrel110::D11_REMK]);
    case CodeTable::Sites:
        return row.set(HCODE, pick[vrel165::D16_CODE]).set(HYUN, pick[vrel165::D16_CNAME]);
    case CodeTable::Aggregates:
        return row.copy(pick, {GNO, GOL});
    case CodeTable::Cements:
        return row.copy(pick, {SNO, FLY, SLAG}).set(SIMEN, pick[siment::SIMENT]);
    default:
        return row;
    }
}

} // namespace

Row plan_with(Row plan, CodeTable table, const Row& pick) {
    if (table == CodeTable::Sites)
        plan.set(yejung::H_TEL, pick[vrel165::D16_TELE]);
    if (table == CodeTable::Mixes && !pick[vrel140::D14_CODE].isEmpty()) { // A plan is never left without a mix.
        plan.set(yejung::BCODE, pick[vrel140::D14_CODE]).set(yejung::BHAP, pick[vrel140::D14_NAME]);
        plan.set(yejung::HONHWA, pick[vrel140::HONHWA]);
    }
    return with_shared_fields(std::move(plan), table, pick);
}

Row ticket_with(Row ticket, CodeTable table, const Row& pick, bool on_console) {
    if (table == CodeTable::Sites && on_console)
        ticket.set(songjang::H_TEL, pick[vrel165::D16_TELE]);
    if (table == CodeTable::Vehicles)
        ticket.set(songjang::CNO, pick[car::CNO]).set(songjang::NAME, pick[car::NAME].trimmed());
    return with_shared_fields(std::move(ticket), table, pick);
}

void write_back(Station& station, CodeTable table, const PickRequest& request, const Row& pick) {
    const bool on_console = station.config.is_console();
    if (request.HEAD == Head::Nowhere || (table == CodeTable::Vehicles && !on_console))
        return;
    if (station.modes.is_issuing()) {
        const Row ticket = station.song3_prt.first();
        station.song3_prt.update(ticket, ticket_with(ticket, table, pick, on_console));
    } else if (request.HEAD == Head::PlanRow && on_console) {
        const std::optional<Row> plan = station.chul_yejung.find_key(request.recpos);
        if (!plan)
            throw Error(Error::RowGone, "예정이 이미 지워졌습니다.", "예정 고치기");
        station.chul_yejung.update(*plan, plan_with(*plan, table, pick));
    }
}

void carry(PlanCarriers& carriers, CodeTable table, const Row& pick) {
    if (table == CodeTable::Aggregates)
        carriers.ggno = pick[goljae::GNO];
    if (table == CodeTable::Cements) {
        carriers.ssno = pick[siment::SNO];
        carriers.ffly = pick[siment::FLY];
        carriers.sslag = pick[siment::SLAG];
    }
}

} // namespace remicon
