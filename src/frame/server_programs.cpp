/*
 * Sends single rows and stored-procedure calls to two databases: tickets, plans and vehicles
 * through nhnd, and mixes, customers and sites through nhnd1. The inserts take their column list
 * from the table's structure, whole or less one column. Nothing is caught here, so a refusal ends
 * the function and reaches the caller.
 */
#include "frame/server_programs.h"

#include "schema/sales.h"

namespace remicon {
namespace {

// Only the column list shrinks, matched by field id; the record itself keeps its value for the
// omitted column.
void insert_without(Database& database, const ServerTable& table, const Row& record, const Field& left_out) {
    Fields columns = table.structure.fields();
    std::erase_if(columns, [&](const Field& field) { return field.id() == left_out.id(); });
    database.insert(table, record, columns);
}

void insert_whole(Database& database, const ServerTable& table, const Row& record) {
    database.insert(table, record, table.structure.fields());
}

} // namespace

void 송장입력2(Database& shipping, const Row& ticket) {
    insert_without(shipping, songjang::table(), ticket, songjang::REMK);
}

void 송장입력(Station& station, const Row& ticket) {
    // The date is set on a copy, so the caller's row keeps its own. A refused insert throws before
    // the result code shows.
    송장입력2(station.nhnd, Row(ticket).set(songjang::DATE, station.yydate));
    station.user.tell("1");
}

void 예정입력(Station& station, const Row& plan) {
    station.user.tell("확인");
    insert_whole(station.nhnd, yejung::table(), plan);
}

void 차량입력(Station& station, const Row& vehicle) {
    insert_without(station.nhnd, car::table(), vehicle, car::BELONG);
}

void 배합입력(Station& station, const Row& mix) {
    insert_whole(station.nhnd1, vrel140::table(), mix);
}

void 거래처(Station& station, const Row& customer) {
    insert_whole(station.nhnd1, vrel110::table(), customer);
}

void 현장입력(Station& station, const Row& site) {
    insert_without(station.nhnd1, vrel165::table(), site, vrel165::D11_CODE);
}

void i_songjang(Station& station, int ccode, int ccono) {
    station.nhnd.call(procedures::insert_songjang(), {station.yydate, Decimal(ccode), Decimal(ccono + 1)});
}

void i_yejung(Station& station, int ccode) {
    station.nhnd.call(procedures::insert_yejung(), {station.yydate, Decimal(ccode)});
}

// ccono goes out unshifted: 4 means ticket 4, where i_songjang would send 5.
void u_songjang(Station& station, int ccode, int ccono, const QString& j_cno) {
    station.nhnd.call(procedures::update_songjang(), {station.yydate, Decimal(ccode), Decimal(ccono), j_cno});
}

void u_yejung(Station& station, int ccode) {
    station.nhnd.call(procedures::update_yejung(), {station.yydate, Decimal(ccode)});
}

} // namespace remicon
