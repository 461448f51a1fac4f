/*
 * Writes water-truck trips to the server and then requeries the station's shared view, so that
 * open lists follow. A trip made from a plan is first completed here and then stored the same way
 * as a bare row.
 */
#include "vehicles/water_trips.h"

#include "platform/sql/transaction.h"
#include "platform/text/dates.h"

namespace remicon {

Row register_water_trip(Station& station, const WaterTrip& trip) {
    using namespace wator;
    Row row(table().structure);
    const View& plans = station.chul_yejung;
    const std::optional<Row> numbered = plans.find(equals(CODE, trip.plan));
    // A plan number that is not found also falls back to the current plan. With no current plan
    // either, the trip is stored without customer, site and mix.
    if (const std::optional<Row> plan = numbered ? numbered : plans.current())
        row.copy(*plan, {CODE, SCODE, SAHO, HCODE, HYUN, BCODE, BHAP});
    row.set(wTime, hhmm(station.yydate, station.clock.now())).set(BNO, QString::number(trip.unit));
    return add_water_trip(station, row.set(CNO, trip.truck).set(NAME, trip.driver));
}

Row add_water_trip(Station& station, Row row) {
    using namespace wator;
    row.set(wDate, station.yydate);
    transact(station.nhnd, [&](Transaction& tx) {
        // Number and insert share one transaction. If the day's highest number is 12, the row gets
        // 13.
        row.set(CONO, tx->scalar(CONO, "SELECT MAX(CONO) FROM wator WHERE wDate = ?", {station.yydate}) + 1);
        tx->insert(table(), row);
    });
    station.chul_wator.requery();
    return row;
}

void confirm_water_trips(Station& station) {
    using wator::without_truck;
    transact(station.nhnd, [&](Transaction& tx) {
        tx->execute("DELETE FROM wator WHERE wDate = ? AND " + QString(without_truck), {station.yydate});
        tx->execute("UPDATE wator SET date = ? WHERE wDate = ?", {station.clock.today(), station.yydate});
    });
    station.chul_wator.requery();
}

} // namespace remicon
