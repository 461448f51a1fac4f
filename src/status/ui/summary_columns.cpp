/*
 * Describes, for each summary, the grid columns it is shown in and which of them get a total.
 * `summary_columns` picks the description by code; the helpers above it build the layouts that are
 * long or shared. Totals are named by column position, counted from 0, so inserting or moving a
 * column means adjusting `summed` in the same description.
 */
#include "status/ui/summary_columns.h"

#include "status/reports/result_fields.h"

namespace remicon {
namespace {

using namespace result;
using List = std::vector<GridColumn>;

constexpr char volume[] = "99,999.99", count[] = "9999";

/// Customer, site and mix between other columns.
List around_order(List before, const QString& code, const QStringList& names, const List& after) {
    // Six columns go in here, so the first column of `after` lands at `before.size() + 6`.
    // Positions in `summed` depend on that. `before` is taken by value and handed back enlarged.
    before.insert(before.end(), {{code, SCODE},
                                 GridColumn{names[0], SAHO}.stretching(),
                                 {code, HCODE},
                                 GridColumn{names[1], HYUN}.stretching(),
                                 {code, BCODE},
                                 GridColumn{names[2], BHAP}.wide(104)});
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

List around_order(List before, const List& after) {
    return around_order(std::move(before), "코드", {"거 래 처 명", "현 장 명", "배합명"}, after);
}

SummaryColumns vehicle_month_columns() {
    constexpr QColor green{176, 226, 176}, yellow{255, 240, 140}, grey{208, 208, 208}, orange{255, 196, 128};
    const auto headed = [](QColor colour, GridColumn column) {
        column.header_background = colour;
        return column.wide(column.field.decimals() > 0 ? 82 : 63); // Room for a year's totals below.
    };
    // The first two columns name the vehicle and driver; the other twelve, 2 to 13, are all
    // totalled. `SummaryGrid` makes exactly twelve total boxes, so a thirteenth total needs
    // another box there.
    return {{headed(green, {"차번호", CNO, count}), headed(green, {"기사명", NAME, "XXXXXXXXXX"}),
             headed(yellow, {"출하량", 출하량, volume}), headed(yellow, {"회전수", 회전수, count}),
             headed(grey, {"회차량", 회차량, volume}), headed(grey, {"회차수", 회차수, count}),
             headed(yellow, {"총출하량", 총출하량, volume}), headed(yellow, {"총회전수", 총_회전수, count}),
             headed(grey, {"삭제량", 삭제량, volume}), headed(grey, {"삭제수", 삭제수, count}),
             headed(orange, {"월회전", 월_회전수, count}), headed(orange, {"월회차", 월_회차수, count}),
             headed(yellow, {"일물차", 물차수, "999"}), headed(orange, {"월물차", 월_물차수, "999"})},
            {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}};
}

SummaryColumns ledger_columns() {
    // Has no field of its own in the rows: the function derives the text from DATE, so 7 March is
    // shown as "03.07", which fills the five characters.
    const GridColumn day{
        "일자", Text{"day", 5}, {}, [](const Row& row) { return Value(row[DATE].toString(u"MM.dd")); }};
    // Four columns before the order and six for it put 출하량 at position 10, the one that is
    // totalled.
    return {around_order({{"차번호", CNO}, {"기사명", NAME}, day.centred(), GridColumn{"시간", TIME}.centred()}, "CODE",
                         {"거래처명", "현장명", "규격명"},
                         {{"출하량", 출하량, "999,999.99"}, GridColumn{"구분", BELONG}.wide(80)}),
            {10}};
}

List volume_columns(const GridColumn& first, const Mask& mask) {
    return {first.centred(),
            {"관수량", 관수량, mask},
            {"민수량", 민수량, mask},
            {"출하량", 출하량, mask},
            {"합계량", 합계량, "99,999,999.99"}};
}

} // namespace

SummaryColumns summary_columns(SummaryCode code) {
    using enum SummaryCode;
    const GridColumn plan{"예정", CODE}, shipped{"출하량", 출하량, "999,999.99"};
    // There is no `default`, so a compiler can warn when a new code has no case. Every case must
    // return: reaching the end of the function is undefined behaviour. Layouts that give no second
    // list have no totals, and the grid hides its footer for them.
    switch (code) {
    case Customers:
    case CustomersA5:
    case ByPlan:
        return {around_order({plan}, {shipped, {"차대수", 차대수, count}, {"물차수", 물차수, count}})};
    case Mixes:
        return {{{"코드", BCODE}, {"배합명", BHAP}, shipped}};
    case VehicleMonth:
        return vehicle_month_columns();
    case Tickets:
        return {around_order({}, {{"송장No", CONO},
                                  {"차No", CNO},
                                  {"기사명", NAME},
                                  GridColumn{"시간", TIME}.centred(),
                                  {"출하량", LUBE, "999.99"}})};
    case Plans:
        return {around_order({plan}, {{"예정량", YE, volume}})};
    case Vehicles:
        return {{{"차번호", CNO},
                 {"기사명", NAME},
                 {"운반량", 출하량, volume},
                 {"회전수", 회전수, count},
                 {"회차수", 회차수, count},
                 {"물차수", 물차수, count},
                 GridColumn{"첫 차", 첫차}.centred(),
                 GridColumn{"막 차", 막차}.centred()},
                {2, 3}};
    case Ledger:
        return ledger_columns();
    case Hours:
        return {{GridColumn{"시간", time1}.centred(), shipped}, {1}};
    case Days:
        return {volume_columns({"날자", DATE}, "9,999.99")};
    case Months:
        return {volume_columns({"월", 월}, "99,999,999.99")};
    }
    Q_UNREACHABLE();
}

} // namespace remicon
