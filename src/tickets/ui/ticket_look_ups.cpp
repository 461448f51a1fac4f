/*
 * Fills in the manual ticket's record in `song3_prt` from the station's registers. Apart from the
 * mortar's, a look-up reads the code typed there, tries to settle it without a window when called
 * with ByCode, and otherwise opens a picker. A pick is written back inside pick(), before the
 * caller's own store. record() reads the buffer afresh each time, so that store builds on what the
 * pick has just written.
 */
#include "tickets/ui/ticket_look_ups.h"

#include "masterdata/ui/pickers.h"
#include "schema/sales.h"
#include "vehicles/ui/vehicle_form.h"

namespace remicon {

using namespace print_buffer;
using vrel110::D11_CODE, vrel110::D11_CNAME, vrel140::D14_CODE, vrel140::D14_NAME, vrel165::D16_CODE,
    vrel165::D16_CNAME;

std::optional<Row> typed_vehicle(const Station& station, const QString& typed) {
    const Rows matches = station.im_car.select(ends_with(CNO, typed));
    // The test for empty text matters when the register holds a single vehicle, which would
    // otherwise be taken with nothing typed.
    if (matches.size() == 1 && !typed.isEmpty())
        return matches.front();
    // Too short a text is no new truck number, so it goes on to the picker.
    if (matches.empty() && typed.size() == CNO.width())
        return station.im_car.blank_row().set(CNO, typed);
    return std::nullopt;
}

int place_of_vehicle(const Station& station, const Predicate& wanted) {
    const Rows matches = station.im_car.select(wanted);
    if (matches.empty())
        return 1;
    // The lowest number is sought, so the result does not hang on the order in which select()
    // returns the rows.
    const QString first = std::ranges::min(matches, {}, [](const Row& row) { return row[CNO]; })[CNO];
    // With 1010, 2020, 3030 and 3040 in the register and "30" wanted, the lowest match is 3030,
    // two numbers are lower, and the place is 3.
    return station.im_car.count([&](const Row& row) { return row[CNO] < first; }) + 1;
}

// A picker is given a code only when it has a row for it, because Esc closes it only then.

std::optional<Row> BufferLookUps::pick(CodeTable table, const QString& code, const QString& parameter) {
    const PickRequest request{.HEAD = Head::Caller, .LOOK_CODE = code, .parameter = parameter};
    const std::optional<Row> picked = pick_code(m_station, m_form, table, request);
    // customer() ignores the returned row and relies on this step to fill the buffer.
    if (picked)
        write_back(m_station, table, request, *picked);
    return picked;
}

std::optional<Row> BufferLookUps::first_or_pick(How how, CodeTable table, const Cursor& list, const Text& field,
                                                const QString& code) {
    // An empty code is not searched for, and the picker then opens without one. Several matches
    // are no obstacle here: ByCode takes the one that find() gives, while customer() and site()
    // insist on exactly one.
    const std::optional<Row> found = code.isEmpty() ? std::nullopt : list.find(begins_with(field, code));
    return found && how == ByCode ? found : pick(table, found ? code : QString());
}

void BufferLookUps::customer(How how) {
    const QString code = record()[SCODE];
    const Rows matches = m_station.im_ger.select(begins_with(D11_CODE, code));
    // A complete code that also begins another, such as "12" beside "123", gives two matches and
    // so opens the picker.
    if (how == ByCode && matches.size() == 1)
        store(record().set(SCODE, matches[0][D11_CODE]).set(SAHO, matches[0][D11_CNAME]));
    else
        pick(CodeTable::Customers, matches.empty() ? QString() : code);
}

void BufferLookUps::site(How how) {
    const QString code = record()[HCODE], customer = record()[SCODE];
    // An empty customer lets the sites of all customers through.
    const Rows matches = m_station.im_hyun.select([&](const Row& row) {
        return row[D16_CODE].startsWith(code) && (customer.isEmpty() || row[D11_CODE] == customer);
    });
    const std::optional<Row> site = how == ByCode && !code.isEmpty() && matches.size() == 1
                                        ? matches[0]
                                        : pick(CodeTable::Sites, matches.empty() ? QString() : code, customer);
    if (!site)
        return;
    // The site decides the customer, whatever stood in the buffer before. If the register lacks
    // that customer, the name is emptied, so that a former customer's name does not stay beside
    // the new code.
    const std::optional<Row> owner = m_station.im_ger.find(equals(D11_CODE, (*site)[D11_CODE]));
    Row changed = record().set(HCODE, (*site)[D16_CODE]).set(HYUN, (*site)[D16_CNAME]);
    store(changed.set(SCODE, (*site)[D11_CODE]).set(SAHO, owner ? (*owner)[D11_CNAME] : QString()));
}

void BufferLookUps::truck(How how) {
    const QString typed = record()[CNO].trimmed();
    std::optional<Row> vehicle = how == ByCode ? typed_vehicle(m_station, typed) : std::nullopt;
    if (!vehicle) {
        const Predicate begins = begins_with(CNO, typed);
        // Typed text is matched against the end of a number, but the picker is placed by its
        // beginning.
        vehicle = pick_vehicle(m_station, m_form,
                               {.HEAD = Head::Caller,
                                .LOOK_CODE = m_station.im_car.find(begins) ? typed : QString(),
                                .car_recno = how == ByCode ? 1 : place_of_vehicle(m_station, begins)});
    }
    // For an unregistered truck the row is blank but for its number, so this also clears the
    // previous truck's driver.
    if (vehicle)
        store(record().copy(*vehicle, {CNO, NAME}).set(CARNUM, (*vehicle)[car::REM]));
}

void BufferLookUps::aggregate(How how) {
    if (const auto found = first_or_pick(how, CodeTable::Aggregates, m_station.gol, GNO, record()[GNO]))
        store(record().copy(*found, {GNO, GOL}));
}

void BufferLookUps::cement(How how) {
    if (const auto found = first_or_pick(how, CodeTable::Cements, m_station.siment, SNO, record()[SNO]))
        store(record().copy(*found, {SNO}).set(SIMEN, (*found)[siment::SIMENT]));
}

void BufferLookUps::mix(How how) {
    if (const auto found = first_or_pick(how, CodeTable::Mixes, m_station.im_baehap, D14_CODE, record()[BCODE]))
        store(record().set(BCODE, (*found)[D14_CODE]).set(BHAP, (*found)[D14_NAME]).copy(*found, {HONHWA}));
}

// A ratio of "3" in MOLTAL gives the picker the parameter "1:3". The choice goes to M_BCODE and
// M_BHAP, apart from the BCODE and BHAP that mix() stores.
void BufferLookUps::mortar() {
    // A mortar's ratio stands in its name.
    if (const std::optional<Row> found = pick(CodeTable::Mixes, {}, "1:" + record()[MOLTAL]))
        store(record().set(M_BCODE, (*found)[D14_CODE]).set(M_BHAP, (*found)[D14_NAME]));
}

// site() keeps to the customer in SCODE as long as there is one, so it has to be emptied first.
// HCODE stays, being the code that is typed.
void BufferLookUps::forget_customer_and_site_name() {
    store(record().set(SCODE, {}).set(SAHO, {}).set(HYUN, {}));
}

} // namespace remicon
