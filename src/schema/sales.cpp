/*
 * Describes the tables of the sales database: a name, the fields, the fields that tell a row apart
 * and, for the order documents, further field lists. Each table() builds its description on the
 * first call and returns the same object from then on. sales_tables() gathers pointers to these
 * objects for code that has to go through them all.
 */
#include "schema/sales.h"

namespace remicon {

const ServerTable& vrel110::table() {
    // A local static is initialized once, even when several threads make the first call together,
    // and lives until the program ends. References to it may therefore be kept.
    static const ServerTable once{
        "vrel110",
        {D11_CODE,   D11_CNAME, D11_TEL,  D11_NAME, D11_CNO,   D11_JMNO, D11_UPTAE, D11_JONG,  D11_ADDR, D11_POST,
         D11_CGUBUN, D11_SDATE, D11_REMK, OLD,      REMK,      D11_FAX,  D11_HP,    Y11_CNAME, Y11_NAME, Y11_JMNO,
         Y11_CNO,    Y11_POST,  Y11_ADDR, Y11_TEL,  Y11_UPTAE, Y11_JONG, Y11_SURYU, Y11_FAX,   Y11_HP,   D11_여신액},
        {D11_CODE}};
    return once;
}

const ServerTable& vrel150::table() {
    static const ServerTable once{"vrel150", {D15_CODE, D15_NAME}, {D15_CODE}};
    return once;
}

// Holds D15_CODE and D11_CODE next to its own fields, which tie a site to its salesperson and
// customer. D16_CODE alone is the key, so a site code is not repeated under another customer.
const ServerTable& vrel165::table() {
    static const ServerTable once{"vrel165",
                                  {D16_CODE, D16_CNAME, D15_CODE, D16_15NAME, D16_TIME, D16_KIRO, D16_ADDR, D16_POST,
                                   D16_TELE, D16_POSI, D16_REMK, D16_G, D16_여신액, D11_CODE},
                                  {D16_CODE}};
    return once;
}

const ServerTable& vrel140::table() {
    static const ServerTable once{"vrel140",
                                  {D14_CODE,  D14_NAME,   HONHWA,     D14_MINSU0, D14_MINSU1, D14_MINSU2, D14_MINSU3,
                                   D14_SANG0, D14_SANG1,  D14_SANG2,  D14_SANG3,  D14_IMGA0,  D14_IMGA1,  D14_IMGA2,
                                   D14_IMGA3, D14_IMSAN0, D14_IMSAN1, D14_IMSAN2, D14_IMSAN3, D14_GOAN0,  D14_GOAN1,
                                   D14_GOAN2, D14_GOAN3,  G1,         G2,         G3,         G4,         S1,
                                   S2,        C1,         C2,         C3,         WATER1,     WATER2,     AD1,
                                   AD2,       AD3,        AD4,        D14_BUNNO},
                                  {D14_CODE}};
    return once;
}

// The key takes seven fields, YE_DATE among them. Two rows that agree in number, customer, site
// and mix can still differ in their last day, so a search by D17_ORDER alone may find several.
const ServerTable& k17a::table() {
    static const ServerTable once{"K17A",
                                  {DATE,      D17_ORDER, 법인코드,  공장코드,   D11_CODE,  D11_CNAME,  D16_CODE,
                                   D16_CNAME, D14_CODE,  D14_NAME,  D14_HONHWA, D17_GUBUN, D15_CODE,   D15_NAME,
                                   D17_CODE,  D17_NAME,  D17_GBPRI, D17_HBPRI,  D17_QTY,   D17_PRIPER, D17_JOGUN,
                                   D17_PRI,   D17_REMK,  CH_LUBE,   D17_NO,     ORDER_NO,  매입코드,   매출코드,
                                   여신금액,  여신잔액,  YE_DATE},
                                  // The sales program may keep several rows under one number.
                                  {D17_ORDER, 법인코드, 공장코드, D11_CODE, D16_CODE, D14_CODE, YE_DATE},
                                  {{YE_DATE}, {DATE}}};
    return once;
}

// Here the number alone is the key, so D18_ORDER leads to one row at most. Code shared with k17a
// must not assume the same there.
const ServerTable& k18a::table() {
    static const ServerTable once{"K18A",
                                  {D18_ORDER, 법인코드,   공장코드,   D11_CODE,   D11_CNAME,  D16_CODE,   D16_CNAME,
                                   D14_CODE,  D14_NAME,   D14_HONHWA, D18_GUBUN,  D15_CODE,   D15_NAME,   D18_QTY,
                                   D18_PRI,   D18_NAPDAY, D18_FSTDAY, D18_CGEDAY, D18_TOTOUT, D18_TOTGUM, D18_NOTGUM,
                                   ORDER_NO,  매입코드,   매출코드,   여신금액,   여신잔액,   YE_DATE},
                                  {D18_ORDER},
                                  {{YE_DATE}, {D18_FSTDAY}}};
    return once;
}

// The pointers refer to the statics above: they stay valid and must not be deleted. Calling this
// builds any description not yet used. A new table has to be added here by hand. Tables whose
// codes others borrow stand before the borrowers.
std::vector<const ServerTable*> sales_tables() {
    return {&vrel110::table(), &vrel150::table(), &vrel165::table(), &vrel140::table(), &k17a::table(), &k18a::table()};
}

} // namespace remicon
