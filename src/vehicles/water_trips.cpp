#include "vehicles/water_trips.h"

#include "platform/sql/transaction.h"
#include "platform/text/dates.h"

namespace remicon {

Row register_water_trip(Station& station, const WaterTrip& trip) {
    using namespace wator;
    Row row(table().structure);
    const View& plans = station.chul_yejung;
    const std::optional<Row> numbered = plans.find(equals(CODE, trip.plan));
    if (const std::optional<Row> plan = numbered ? numbered : plans.current())
        row.copy(*plan, {CODE, SCODE, SAHO, HCODE, HYUN, BCODE, BHAP});
    row.set(wDate, station.yydate).set(wTime, hhmm(station.clock.now().time())).set(BNO, QString::number(trip.unit));
    row.set(CNO, trip.truck).set(NAME, trip.driver);

    transact(station.nhnd, [&](Transaction& tx) {
        row.set(CONO, tx->scalar(CONO, "SELECT MAX(CONO) FROM wator WHERE wDate = ?", {station.yydate}) + 1);
        tx->insert(table(), row);
    });
    station.chul_wator.requery();
    return row;
}

} // namespace remicon
