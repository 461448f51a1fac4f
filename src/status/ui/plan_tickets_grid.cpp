/*
 * Lists the tickets of the station's current plan in a cursor of its own. The two public methods
 * differ in their source, the station's re-read day list or a server query for one plan, and both
 * end in list().
 */
#include "status/ui/plan_tickets_grid.h"

#include "status/day_figures.h"

namespace remicon {

using namespace 거래처별송장;

PlanTicketsGrid::PlanTicketsGrid(Station& station) : Grid("grid1"), m_station(station), TO_거래처별송장(structure()) {
    // Within one customer and site the rows run by time, so the last row is the latest ticket.
    TO_거래처별송장.set_order({거래처, 현장명, 시간});
    bind(TO_거래처별송장, {GridColumn{"예정", 예정}.wide(36), GridColumn{"거래처명", 거래처}.wide(100).stretching(),
                           GridColumn{"현장명", 현장명}.wide(130).stretching(), GridColumn{"규격", 규격명}.wide(80),
                           GridColumn{"출하량", 출하량}.wide(50), GridColumn{"시간", 시간}.wide(42).centred(),
                           GridColumn{"차번호", 차번호}.wide(100), GridColumn{"대수", 대수}.wide(36),
                           GridColumn{"누적(m3)", 누적량}.wide(66), GridColumn{"수정", 수정}.wide(38).centred(),
                           GridColumn{"호기", 호기}.wide(36).centred()});
}

void PlanTicketsGrid::거래처별출하현황() {
    m_station.chul_song.requery();
    const std::optional<Row> plan = m_station.chul_yejung.current();
    list(plan ? of_plan(m_station.chul_song, (*plan)[yejung::CODE]) : Rows());
}

void PlanTicketsGrid::list_selected_plan() {
    const std::optional<Row> plan = m_station.chul_yejung.current();
    list(plan ? of_plan(m_station.nhnd, m_station.yydate, (*plan)[yejung::CODE]) : Rows());
}

// Without a current plan the callers pass empty rows, which clears the tickets of the plan shown
// before.
void PlanTicketsGrid::list(Rows tickets) {
    TO_거래처별송장.load(std::move(tickets));
    TO_거래처별송장.go_last();
}

} // namespace remicon
