/*
 * Adds up tickets and water trips in memory and hands over the rows once everything is counted. A
 * ticket that is not blank finds or creates its row in the tally and is then booked on month and
 * day fields; water trips step two counters on the same rows. The second entry point uses the same
 * tally, but takes its tickets from a cursor.
 */
#include "vehicles/statistics.h"

#include "platform/text/codepage.h"
#include "platform/text/dates.h"
#include "schema/ticket_status.h"

namespace remicon {
namespace {

using namespace myResult2;
using namespace songjang;

// The key is the trimmed number and driver, so repeated tickets reach one row and the map returns
// them sorted. Numbers sort as text: "10" comes before "9".
class Tally {
public:
    Row& row(const QString& truck, const QString& driver = {}) {
        const QString number = printable(truck).trimmed(), name = printable(driver).trimmed();
        return m_rows.try_emplace({number, name}, m_structure).first->second.set(CNO, number).set(NAME, name);
    }
    Rows rows() const {
        const auto values = m_rows | std::views::values;
        return {values.begin(), values.end()};
    }

private:
    Structure m_structure = structure();
    std::map<std::pair<QString, QString>, Row> m_rows;
};

void count(Row& row, const Number& field, bool counts = true) {
    row.set(field, row[field] + counts);
}

void add(Row& row, const Amount& volume, const Number& trips, const Row& ticket) {
    count(row.set(volume, row[volume] + ticket[LUBE]), trips);
}

// Must be asked before the tally, since asking the tally for a row already creates it.
bool is_blank(const Row& ticket) {
    return ticket[CODE] == 0 && (ticket[SCODE] + ticket[SAHO] + ticket[HCODE] + ticket[HYUN]).trimmed().isEmpty();
}

void add_ticket(Row& row, const Row& ticket, QDate day) {
    const bool shipped = status::is_shipped(ticket), far = shipped && ticket[HON] == 1;
    if (status::is_trip(ticket))
        row.set(월_출하량, row[월_출하량] + ticket[LUBE]);
    count(row, 월_회전수, shipped);
    count(row, 월Km이상, far);
    // Tickets of earlier days stop here with the month figures booked. On the day, a shipped trip
    // of 6.00 adds 6.00 to 총출하량 and 출하량, any other trip adds it to 총출하량 and 회차량, and a ticket that
    // is no trip goes to 삭제량.
    if (ticket[DATE] != day)
        return;
    count(row, 일Km이상, far);
    if (!status::is_trip(ticket))
        return add(row, 삭제량, 삭제수, ticket);
    add(row, 총출하량, 총회전수, ticket);
    shipped ? add(row, 출하량, 회전수, ticket) : add(row, 회차량, 회차수, ticket);
}

} // namespace

Structure myResult2::structure() {
    return {CNO,    NAME,   출하량,    회전수,    회차량,   회차수,   총출하량, 총회전수,
            삭제량, 삭제수, 월_출하량, 월_회전수, 일Km이상, 월Km이상, 일물차,   월물차};
}

Rows vehicle_statistics(Database& shipping, QDate day) {
    const Parameters range{first_of_month(day), day};
    const Fields columns{DATE, CNO, NAME, LUBE, CHEK, HON, CODE, SCODE, SAHO, HCODE, HYUN};
    Tally tally;
    for (const Row& ticket : shipping.select(
             columns, "SELECT " + column_list(columns) + " FROM songjang WHERE DATE BETWEEN ? AND ?", range))
        if (!is_blank(ticket))
            add_ticket(tally.row(ticket[CNO], ticket[NAME]), ticket, day);
    for (const Row& trip : shipping.select({wator::wDate, CNO, NAME},
                                           "SELECT wDate, CNO, NAME FROM wator WHERE wDate BETWEEN ? AND ?", range)) {
        if (trip[CNO].trimmed().isEmpty()) // A row of the check form that was never filled in.
            continue;
        Row& row = tally.row(trip[CNO], trip[NAME]);
        count(row, 월물차);
        count(row, 일물차, trip[wator::wDate] == day);
    }
    return tally.rows();
}

Rows trips_per_vehicle(const Cursor& tickets) {
    Tally tally;
    for (const Row& ticket : tickets.all_rows())
        if (status::is_trip(ticket))
            add(tally.row(ticket[CNO]).set(NAME, printable(ticket[NAME])), 총출하량, 총회전수, ticket);
    return tally.rows();
}

} // namespace remicon
