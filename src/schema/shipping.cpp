/*
 * Describes the tables of the shipping database and four SQL statements that write plans and
 * tickets. The descriptions are function-local statics, built on the first call from the column
 * constants of the header; later calls hand out the same objects, so references and pointers to
 * them stay valid while the program runs. Two functions, procedures::all() and shipping_tables(),
 * gather them for code that handles the whole set, and a new table or statement has to be added
 * there to be included.
 */
#include "schema/shipping.h"

namespace remicon {

const ServerTable& yejung::table() {
    static const ServerTable once{"yejung",
                                  {법인코드, 공장코드, CODE,   SCODE,   SAHO,  HCODE,  HYUN,  매출코드, 매입코드,
                                   여신금액, 여신잔액, BCODE,  BHAP,    HON,   YE,     CH,    JAN,      NUGE,
                                   DANGA,    MG,       HONHWA, SLMP,    GNO,   GOL,    SNO,   SIMEN,    SC,
                                   SILC,     B_CH,     B_NUGE, F_TIME,  F_CH,  F_NUGE, PRT,   STA_TIME, SPC_TIME,
                                   JAGUP,    REMK,     DATE,   F_CARNO, S_GER, S_HYUN, S_TEL, H_TEL,    FLY,
                                   SLAG,     CHK,      CHKMAN, ORDER_NO},
                                  {DATE, CODE},
                                  {{ORDER_NO}}};
    return once;
}

const ServerTable& songjang::table() {
    // Many of these columns are the very constants of yejung, so a width changed there changes
    // here too. `YE` is not one of them: songjang declares its own, 6 wide against the plan's 7.
    static const ServerTable once{"songjang",
                                  {법인코드, 공장코드, CODE,  SCODE, SAHO,    HCODE,  HYUN,      매입코드, 매출코드,
                                   BCODE,    BHAP,     HON,   TIME,  DATE,    CNO,    NAME,      CONO,     LUBE,
                                   YE,       NUGE2,    CHEK,  NUGE1, DANGA,   MG,     MOLTAL,    MOLLUBE,  BNO,
                                   HONHWA,   GOL,      SIMEN, PRT,   M_BCODE, M_BHAP, CHEK_CONT, F_CARNOL, S_GER,
                                   S_HYUN,   S_TEL,    H_TEL, FLY,   SLAG,    CHKMAN, ORDER_NO,  REMK},
                                  {DATE, CONO}};
    return once;
}

const ServerTable& car::table() {
    static const ServerTable once{"car", {CNO, NAME, CELLPHONE, BELONG, REM}, {CNO}};
    return once;
}

const ServerTable& goljae::table() {
    static const ServerTable once{"goljae", {GNO, GOL}, {GNO}};
    return once;
}

const ServerTable& siment::table() {
    // The name column is `SIMENT` here but `SIMEN` in plans and tickets, so it has to be carried
    // over by hand.
    static const ServerTable once{"siment", {SNO, SIMENT, FLY, SLAG, SC, SILC}, {SNO}};
    return once;
}

const ServerTable& honhwa::table() {
    static const ServerTable once{"HONHWA", {hNO, HONHWA, REMK}, {hNO}};
    return once;
}

const ServerTable& wator::table() {
    static const ServerTable once{
        "wator",
        {wDate, CONO, wTime, CNO, NAME, CODE, SCODE, SAHO, HCODE, HYUN, BCODE, BHAP, BNO, CHEK, WA_NUGE1, CHECK, date},
        {wDate, CONO}};
    return once;
}

const ServerTable& delivery::table() {
    static const ServerTable once{
        "delivery", {deli_ymd, deli_seq, scode, gubun, tasul_cd, tasul_nm}, {deli_ymd, deli_seq}};
    return once;
}

const ServerTable& server_queue::table(int unit) {
    const auto named = [](const char* name) {
        return ServerTable{
            name, {CODE, SAHO, HYUN, bhap, SLMP, BNO, CNO, LUBE, s_lube, t_bcode, t_bhap}, {CODE, SLMP}, {}, false};
    };
    // One lambda builds both, so their columns can't drift apart. Only unit 1 selects the first;
    // every other number gets `ch_ip2`.
    static const ServerTable first = named("ch_ip1"), second = named("ch_ip2");
    return unit == 1 ? first : second;
}

const Procedure& procedures::insert_songjang() {
    // The field list follows the placeholders: DATE is $1, CODE $2, CONO $3. Change both together.
    static const Procedure once{"insert_songjang",
                                {songjang::DATE, songjang::CODE, songjang::CONO},
                                "INSERT INTO songjang (DATE, CODE, CONO) VALUES ($1, $2, $3)"};
    return once;
}

const Procedure& procedures::insert_yejung() {
    static const Procedure once{
        "insert_yejung", {yejung::DATE, yejung::CODE}, "INSERT INTO yejung (DATE, CODE) VALUES ($1, $2)"};
    return once;
}

const Procedure& procedures::update_songjang() {
    // The first three values find the ticket; the truck comes last because it is $4, the value
    // written.
    static const Procedure once{"update_songjang",
                                {songjang::DATE, songjang::CODE, songjang::CONO, songjang::CNO},
                                "UPDATE songjang SET CNO = $4 WHERE DATE = $1 AND CODE = $2 AND CONO = $3"};
    return once;
}

const Procedure& procedures::update_yejung() {
    // Takes no amount: the rest is worked out from the row's own columns, with NULL as 0. YE 60
    // and CH NULL give JAN 60; YE 60 and CH 18 give 42.
    static const Procedure once{
        "update_yejung",
        {yejung::DATE, yejung::CODE},
        "UPDATE yejung SET JAN = COALESCE(YE, 0) - COALESCE(CH, 0) WHERE DATE = $1 AND CODE = $2"};
    return once;
}

std::vector<const Procedure*> procedures::all() {
    return {&insert_songjang(), &insert_yejung(), &update_songjang(), &update_yejung()};
}

std::vector<const ServerTable*> shipping_tables() {
    return {&yejung::table(), &songjang::table(), &car::table(),      &goljae::table(),        &siment::table(),
            &honhwa::table(), &wator::table(),    &delivery::table(), &server_queue::table(1), &server_queue::table(2)};
}

} // namespace remicon
