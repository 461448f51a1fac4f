/*
 * Builds the made-up master data in memory, without touching a database. Short text lines become
 * rows through rows_of(), and master_data() then derives one order per site by joining the site
 * with its customer and a mix. The joins go by code or by position in the lists, so the order and
 * codes of the lines matter as much as their text. Apart from the order dates, which count from
 * the given day, the result is the same on each call.
 */
#include "setup/sample_master_data.h"

#include "platform/text/dates.h"
#include "schema/sales.h"
#include "schema/ticket_status.h"

namespace remicon::sample {
namespace {

/// Rows from lines of "a|b|c".
Rows rows_of(const ServerTable& table, const Fields& fields, std::initializer_list<const char*> lines) {
    Rows rows;
    // A line may have fewer parts than there are fields: the vehicle lines without a last "|Y"
    // leave REM as the new row has it. More parts than fields are not allowed. An empty part, as
    // in "a||c", still takes its column, so the later ones stay in place.
    for (const QString line : lines) {
        Row& row = rows.emplace_back(table.structure);
        for (int column = 0; const QString& text : line.split(u'|')) {
            const Field& field = fields.at(column++);
            // The parsed value is taken without a fallback, so each text must suit its field's
            // type.
            row.set_value(field, field.parse(text).value());
        }
    }
    return rows;
}

Rows customers() {
    using namespace vrel110;
    return rows_of(table(), {D11_CODE, D11_CNAME, D11_TEL, D11_REMK, D11_여신액},
                   {"100001|(주)한울종합건설|031-555-0101|월말 결제|300000000",
                    "100002|가람토건(주)|031-555-0102||150000000", "100003|누리산업개발|031-555-0103|어음|200000000",
                    "100004|다온건축|031-555-0104|현금|30000000", "100005|(주)미르이앤씨|031-555-0105||120000000",
                    "100006|보람하우징|031-555-0106|선입금|0", "200001|새솔시청 도로과|031-555-0201|조달|0",
                    "200002|새솔교육지원청|031-555-0202|조달|0", "200003|온누리수도사업소|031-555-0203|조달|0"});
}

Rows sites() {
    using namespace vrel165;
    // The third part must be a code from customers(), since order_for() looks it up there. The
    // position of a line also counts: it selects the mix and the age of the order.
    return rows_of(
        table(), {D16_CODE, D16_CNAME, D11_CODE, D16_TELE, D15_CODE, D16_15NAME},
        {"0001|솔빛마을 아파트 1공구|100001|010-5550-1001|01|박영업",
         "0002|가람 물류센터 신축|100002|010-5550-1002|02|이수금",
         "0003|새솔로 확장공사|200001|010-5550-1003|03|최관급", "0004|누리 지식산업센터|100003|010-5550-1004|01|박영업",
         "0005|한들초등학교 체육관|200002|010-5550-1005|03|최관급", "0006|은행동 근린생활시설|100004||02|이수금",
         "0007|미르 제2공장 증축|100005|010-5550-1007|01|박영업",
         "0008|솔빛마을 아파트 2공구|100001|010-5550-1008|01|박영업",
         "0009|온누리 배수지 보강|200003|010-5550-1009|03|최관급",
         "0010|달빛리 전원주택|100006|010-5550-1010|02|이수금", "0011|가람천 옹벽 보수|100002|010-5550-1011|02|이수금",
         "0012|느티교 재가설|200001|010-5550-1012|03|최관급"});
}

Rows mixes() {
    using namespace vrel140;
    // order_for() picks by position: the first five are for private customers, the next two for
    // government ones, and the last three are never ordered. Insert a mix in between and the
    // orders change.
    return rows_of(table(), {D14_CODE, D14_NAME, HONHWA, D14_MINSU0, D14_GOAN0},
                   {"1001|25-024-15|고성능AE감수제|93000|88000", "1002|25-021-12|AE감수제|89000|84000",
                    "1003|25-027-15|고성능AE감수제|98000|92000", "1004|25-018-08|AE감수제|84000|80000",
                    "1005|25-030-15|고성능AE감수제|103000|97000", "2001|25-024-12|AE감수제|92000|87000",
                    "2002|40-021-08|AE감수제|86000|82000", "9001|  -1:2 몰탈||110000|105000",
                    "9002|  -1:3 몰탈||100000|95000", "9003|  -1:5 몰탈||90000|85000"});
}

Rows vehicles() {
    using namespace car;
    return rows_of(
        table(), {CNO, NAME, CELLPHONE, BELONG, REM},
        {"1201|강대호|010-5550-2001|자차", "1315|고민수|010-5550-2002|자차", "2427|김성철|010-5550-2003|자차",
         "2538|나종윤|010-5550-2004|자차", "3642|남궁현|010-5550-2005|지입", "3756|도재훈|010-5550-2006|지입",
         "4863|류한결|010-5550-2007|지입", "4979|문기태|010-5550-2008|지입", "5084|박정우|010-5550-2009|지입",
         "6190|서동민|010-5550-2010|지입", "7203|오세광|010-5550-2011|지입", "7318|윤태식|010-5550-2012|지입",
         "8422|이만복|010-5550-2013|용차|Y", "9535|장길수|010-5550-2014|용차|Y"});
}

Row order_for(const MasterData& data, int index, QDate today) {
    const Row& site = data.sites[index];
    const QString customer_code = site[vrel165::D11_CODE];
    const bool government = is_government(customer_code);
    // Each site's order is a day older than the one before, 70 days back for the first and 81 for
    // the twelfth. This keeps the numbers distinct although they all end in "001".
    const QDate placed = today.addDays(-70 - index);
    const QString number = customer_code.left(1) + yymmdd(placed) + "001";
    // Site index 3 is private and gets mix 3, code 1004; index 11 is a government site and gets 5
    // + 1 = 6, code 2002.
    const Row& mix = data.mixes[government ? 5 + index % 2 : index % 5];

    Row order(government ? k18a::table().structure : k17a::table().structure);
    order.copy_shared(site).copy_shared(mix);
    // The result of the search is dereferenced unchecked, so the customer must exist.
    order.copy_shared(
        *std::ranges::find(data.customers, customer_code, [](const Row& row) { return row[vrel110::D11_CODE]; }));
    // From here to the branch the fields of k17a serve both kinds of order, so k18a needs the same
    // columns.
    order.set(k17a::법인코드, "001").set(k17a::공장코드, "001").set(k17a::YE_DATE, today.addYears(1));
    // These two have other names in their source tables and are therefore set one by one.
    order.set(k17a::D14_HONHWA, mix[vrel140::HONHWA]).set(k17a::D15_NAME, site[vrel165::D16_15NAME]);
    if (government)
        return order.set(k18a::D18_ORDER, number).set(k18a::D18_QTY, 5000).set(k18a::D18_FSTDAY, placed);
    return order.set(k17a::D17_ORDER, number).set(k17a::D17_QTY, 900).set(k17a::DATE, placed);
}

} // namespace

MasterData master_data(QDate today) {
    MasterData data{
        .staff =
            rows_of(vrel150::table(), {vrel150::D15_CODE, vrel150::D15_NAME}, {"01|박영업", "02|이수금", "03|최관급"}),
        .customers = customers(),
        .sites = sites(),
        .mixes = mixes(),
        .aggregates =
            rows_of(goljae::table(), {goljae::GNO, goljae::GOL}, {"01|부순 굵은골재", "02|강자갈", "03|순환골재"}),
        .cements = rows_of(siment::table(), {siment::SNO, siment::SIMENT, siment::FLY, siment::SLAG},
                           {"01|보통포틀랜드 1종|10|0", "02|고로슬래그 2종|0|35", "03|조강포틀랜드 3종|0|0"}),
        .admixtures = rows_of(honhwa::table(), {honhwa::hNO, honhwa::HONHWA, honhwa::REMK},
                              {"01|AE감수제|표준형", "02|고성능AE감수제|표준형", "03|지연제|하절기"}),
        .vehicles = vehicles()};
    // Runs after the lists are complete, as order_for() reads sites, mixes and customers.
    // Afterwards orders[i] belongs to sites[i], which the sample plans rely on.
    for (int index = 0; index < std::ssize(data.sites); ++index)
        data.orders.push_back(order_for(data, index, today));
    return data;
}

} // namespace remicon::sample
