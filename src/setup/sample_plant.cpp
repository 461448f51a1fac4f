/*
 * Fills three empty databases with an invented plant: master data and orders for sales, about two
 * months of plans, tickets and water trips for shipping, and a register with today's waiting line
 * for trucks. add_sample_plant() first checks for existing rows, then builds the master data once
 * and passes it to one fill function per database, so codes agree across them. Chronicle invents
 * the days from a random generator with a fixed seed; since every draw moves it on, the order of
 * the calls is part of the result.
 */
#include "setup/sample_plant.h"

#include "platform/sql/transaction.h"
#include "platform/text/dates.h"
#include "schema/sales.h"
#include "schema/ticket_status.h"
#include "schema/truck.h"
#include "setup/sample_master_data.h"

#include <random>

namespace remicon {
namespace {

// Counted back from today with both ends included, so 62 dates are visited before Sundays drop
// out.
constexpr int days_of_history = 61;
// Must not exceed the length of the two arrays in Chronicle::day(), which are indexed without a
// check.
constexpr int plans_today = 8;

struct Day {
    Rows plans, tickets, water_trips;
};

/// Makes up the plant's days, the same ones every time.
class Chronicle {
public:
    // Keeps a reference only, so the master data must outlive the Chronicle.
    explicit Chronicle(const sample::MasterData& data) : m_data(data) {}

    Day day(QDate date, bool is_today) {
        Day day;
        // Today uses sites 0 to 7 with fixed amounts. Other days have 3 to 5 plans from a random
        // site onwards, wrapping after the twelfth: start 10 with 4 plans gives 10, 11, 0, 1.
        const int first_site = is_today ? 0 : pick(12), plan_count = is_today ? plans_today : 3 + pick(3);
        for (int index = 0; index < plan_count; ++index) {
            Row plan = plan_for((first_site + index) % 12, date, index + 1);
            // Past plans get 9 to 48 m³ in steps of 3.
            plan.set(yejung::YE, is_today ? std::array{120, 60, 45, 90, 36, 15, 24, 12}[index] : 9 + 3 * pick(14));
            // Past plans ship in full, today's only in part: the first has 30 of 120 m³ out, three
            // have not begun and the last is finished.
            ship(plan, is_today ? std::array{30, 18, 12, 6, 0, 0, 0, 12}[index] : plan[yejung::YE], day.tickets);
            day.plans.push_back(plan);
        }
        // Ticket numbers run through the whole day, not per plan, so the tickets of all plans are
        // put in order of time before they are numbered. Equal times keep the order of the plans.
        std::ranges::stable_sort(day.tickets, {}, [](const Row& ticket) { return ticket[songjang::TIME]; });
        for (int number = 0; Row & ticket : day.tickets)
            ticket.set(songjang::CONO, ++number);
        // There is always a first ticket: the first plan of a day ships at least 9 m³. It is
        // copied after numbering so that it already has its CONO.
        Row trip = Row(wator::table().structure).copy_shared(day.tickets.front());
        trip.set(wator::wDate, date).set(wator::date, {}).set(wator::wTime, "0640");
        // Clears a status that the copied ticket may have brought along, such as 1 for deleted.
        day.water_trips.push_back(trip.set(wator::CHEK, 0));
        return day;
    }

private:
    // Gives 0 to count - 1; count must be positive. An added or moved call changes everything
    // drawn after it.
    int pick(int count) { return static_cast<int>(m_random() % count); }

    Row plan_for(int site_index, QDate date, int number) {
        using namespace yejung;
        // One index serves orders and sites, which run in parallel. Cements alternate between the
        // first two.
        const Row &order = m_data.orders[site_index], &cement = m_data.cements[site_index % 2];
        const Row& customer = *std::ranges::find(m_data.customers, order[k17a::D11_CODE],
                                                 [](const Row& row) { return row[vrel110::D11_CODE]; });
        Row plan(table().structure);
        plan.set(DATE, date).set(CODE, number).set(SPC_TIME, QString::number(5 + 5 * (site_index % 3)));
        plan.set(SCODE, order[k17a::D11_CODE]).set(SAHO, order[k17a::D11_CNAME]).set(S_TEL, customer[vrel110::D11_TEL]);
        plan.set(HCODE, order[k17a::D16_CODE]).set(HYUN, order[k17a::D16_CNAME]);
        plan.set(H_TEL, m_data.sites[site_index][vrel165::D16_TELE]).set(REMK, site_index % 3 == 0 ? "펌프카" : "");
        plan.set(BCODE, order[k17a::D14_CODE]).set(BHAP, order[k17a::D14_NAME]).set(HONHWA, order[k17a::D14_HONHWA]);
        plan.set(ORDER_NO, is_government(plan[SCODE]) ? order[k18a::D18_ORDER] : order[k17a::D17_ORDER]);
        plan.copy(m_data.aggregates.front(), {GNO, GOL}).copy(cement, {SNO, FLY, SLAG});
        return plan.set(SIMEN, cement[siment::SIMENT]);
    }

    void ship(Row& plan, Decimal volume, Rows& tickets) {
        using namespace songjang;
        // A plan shipped in full starts between 07:00 and 11:59, a partly shipped one by 07:29.
        // Trucks then follow 15 to 34 minutes apart.
        for (int minutes = 7 * 60 + pick(volume == plan[yejung::YE] ? 300 : 30); plan[yejung::CH] < volume;
             minutes += 15 + pick(20)) {
            Row ticket(table().structure);
            ticket.copy(
                plan, {DATE, CODE, SCODE, SAHO, HCODE, HYUN, BCODE, BHAP, HONHWA, GOL, SIMEN, S_TEL, H_TEL, ORDER_NO});
            ticket.copy(m_data.vehicles[pick(static_cast<int>(m_data.vehicles.size()))], {CNO, NAME});
            ticket.set(법인코드, "1").set(공장코드, "1").set(BNO, "1").set(MOLTAL, "1").set(TIME, hhmm(minutes));
            // A full load is 6 m³ and the last takes the remainder: 15 m³ go out as 6, 6 and 3.
            ticket.set(LUBE, std::min<Decimal>(6, volume - plan[yejung::CH]));
            ticket.set(NUGE1, plan[yejung::NUGE] + 1).set(NUGE2, plan[yejung::CH] + ticket[LUBE]);
            // Draws 0, 1 and 2 of 60 pick a special status; the other tickets keep theirs unset.
            if (const int luck = pick(60); luck < 3)
                std::array{status::deleted, status::returned, status::reprinted}[luck].apply_to(ticket);
            // Deleted and returned share code 1, so neither moves the totals and the loop sends
            // the load again. With 12 m³ and the second ticket deleted, CH goes 6, 6, 12 over
            // three tickets, the last two both with NUGE1 2.
            if (status::is_trip(ticket))
                plan.set(yejung::NUGE, ticket[NUGE1]).set(yejung::CH, ticket[NUGE2]);
            // Set for uncounted tickets too, but the loop can end only on a counted one, so the
            // final values are those of a real trip.
            plan.set(yejung::F_TIME, ticket[TIME]).set(yejung::F_CARNO, ticket[CNO]);
            tickets.push_back(ticket);
        }
        plan.set(yejung::JAN, plan[yejung::YE] - plan[yejung::CH]);
        plan.set(yejung::STA_TIME, plan[yejung::JAN].is_zero() ? "2" : "");
    }

    const sample::MasterData& m_data;
    // The fixed seed repeats the same draws in each run.
    std::minstd_rand m_random{2026};
};

bool holds_rows(Database& database, std::vector<const ServerTable*> tables) {
    return std::ranges::any_of(tables, [&](const ServerTable* table) {
        // One filled table is enough; the search stops there.
        return database.scalar(Number{"count", 9}, "SELECT COUNT(*) FROM " + table->name) > 0;
    });
}

void insert_all(Transaction& tx, const ServerTable& table, const Rows& rows) {
    for (const Row& row : rows)
        tx->insert(table, row);
}

void fill_sales(Transaction& tx, const sample::MasterData& data) {
    insert_all(tx, vrel150::table(), data.staff);
    insert_all(tx, vrel110::table(), data.customers);
    insert_all(tx, vrel165::table(), data.sites);
    insert_all(tx, vrel140::table(), data.mixes);
    for (const Row& order : data.orders)
        tx->insert(is_government(order[k17a::D11_CODE]) ? k18a::table() : k17a::table(), order);
}

void fill_shipping(Transaction& tx, const sample::MasterData& data, QDate today) {
    insert_all(tx, goljae::table(), data.aggregates);
    insert_all(tx, siment::table(), data.cements);
    insert_all(tx, honhwa::table(), data.admixtures);
    insert_all(tx, car::table(), data.vehicles);
    Chronicle chronicle(data);
    // Starts with today, so today's plans use the first draws and don't depend on how many past
    // days follow.
    for (QDate date = today; date >= today.addDays(-days_of_history); date = date.addDays(-1)) {
        // A Sunday is left out unless it is today, which always needs plans.
        if (date != today && date.dayOfWeek() == Qt::Sunday)
            continue;
        const Day day = chronicle.day(date, date == today);
        insert_all(tx, yejung::table(), day.plans);
        insert_all(tx, songjang::table(), day.tickets);
        insert_all(tx, wator::table(), day.water_trips);
    }
}

void fill_truck(Transaction& tx, const sample::MasterData& data, QDate today) {
    using namespace car_work;
    for (int place = 1; const Row& vehicle : data.vehicles) {
        Row truck(truck_car::table().structure);
        truck.set(carno, vehicle[car::CNO]).set(drivername, vehicle[car::NAME]).set(priororder, place);
        // The place also makes the card number, filled with zeros to ten digits: 3 becomes
        // "0000000003".
        tx->insert(truck_car::table(),
                   truck.set(truck_car::carindex, place).set(truck_car::idcardno, in_places(place, 10, u'0')));

        Row day = Row(table().structure).copy_shared(truck);
        day.set(plandate, today.toString(Qt::ISODate))
            .set(carstatus, "10")
            .set(standbyorder, place)
            .set(groupid, place);
        // Truck 1 checks in at 06:12 and truck 14 at 06:38. Beyond 24 trucks the minutes would
        // pass 59 and the time would be invalid.
        tx->insert(table(), day.set(tagtime, QTime(6, 10 + 2 * place).toString(u"HH:mm:ss")));
        ++place;
    }
}

} // namespace

bool add_sample_plant(Database& shipping, Database& sales, Database& truck, QDate today) {
    // Of the truck database only the two tables filled here are counted, so rows in its settings,
    // change stamps or card log don't prevent the filling.
    if (holds_rows(shipping, shipping_tables()) || holds_rows(sales, sales_tables()) ||
        holds_rows(truck, {&car_work::table(), &truck_car::table()}))
        return false;
    const sample::MasterData data = sample::master_data(today);
    transact(sales, [&](Transaction& tx) { fill_sales(tx, data); });
    transact(shipping, [&](Transaction& tx) { fill_shipping(tx, data, today); });
    transact(truck, [&](Transaction& tx) { fill_truck(tx, data, today); });
    return true;
}

} // namespace remicon
