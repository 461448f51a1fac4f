/*
 * Describes the tables of the truck database, each built once on first use and shared by
 * reference, and lists them all in truck_tables().
 */
#include "schema/truck.h"

namespace remicon {

const ServerTable& car_work::table() {
    static const ServerTable once{"CarWork",
                                  {plandate, carno, drivername, carstatus, standbyorder, tagtime, invoiceno,
                                   invoicetime, planno, dayreal, dayadjust, daytotal, monthtotal, yeartotal, groupid,
                                   priororder},
                                  {plandate, carno},
                                  {{carno, plandate}}};
    return once;
}

const ServerTable& truck_car::table() {
    // Named "Car", yet distinct from the shipping database's "car": the columns differ, and sample
    // data fills the two separately.
    static const ServerTable once{"Car", {carno, drivername, carindex, priororder, carnumber, idcardno}, {carno}};
    return once;
}

const ServerTable& conf_config::table() {
    static const ServerTable once{"Conf_Config", {SectionKey, ItemKey, ItemValue, EditDate}, {SectionKey, ItemKey}};
    return once;
}

const ServerTable& data_updated::table() {
    static const ServerTable once{"DataUpdated", {TableName, UpdateTime}, {TableName}};
    return once;
}

const ServerTable& car_tag_log::table() {
    // `carno` is this namespace's own field, 5 wide, not the 4 wide one of car_work; the word
    // "Error" needs the fifth place.
    static const ServerTable once{"CarTagLog", {carno, drivername, idcardno}, {carno, drivername, idcardno}, {}, false};
    return once;
}

std::vector<const ServerTable*> truck_tables() {
    return {&car_work::table(), &truck_car::table(), &conf_config::table(), &data_updated::table(),
            &car_tag_log::table()};
}

} // namespace remicon
