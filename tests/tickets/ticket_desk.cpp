/*
 * Fills the shipping and sales databases with a day whose totals agree with its tickets, and reads
 * them back as short text lines for comparison. The constructor only inserts rows; start() then
 * opens a station on them, and station() may be used only after that. The readers go to the server
 * tables and not to the station, so they show what was really stored.
 */
#include "ticket_desk.h"

namespace remicon {
namespace {
// ticket(), tickets() and totals() look at this day alone, so the ticket 2 of 4 March never comes
// back from them.
const QDate day(2026, 3, 5);
}

TicketDesk::TicketDesk(Backend backend) : plant(backend) {
    // Plan 1 agrees with its tickets: 6 + 5 + 4 = 15 shipped in 3 trips, 30 - 15 = 15 left, last
    // truck 9012. Plan 3 has the mix of plan 1 but another customer and site. A changed figure
    // here changes the expected totals of many tests.
    plant.shipping.execute(
        "INSERT INTO yejung (DATE, CODE, SCODE, SAHO, HCODE, HYUN, BCODE, BHAP, YE, CH, JAN, NUGE, F_CARNO, H_TEL) VALUES "
        "('2026-03-05', 1, '100001', '한울건설', '0001', '솔빛마을 아파트', '1001', '25-024-15', 30, 15, 15, 3, '9012', ''), "
        "('2026-03-05', 2, '200001', '새솔시청', '0002', '새솔로', '2001', '25-021-12', 10, 3, 7, 1, '1234', '555-02'), "
        "('2026-03-05', 3, '100002', '가람토건', '0003', '물류센터', '1001', '25-024-15', 0, 0, 0, 0, '', '')");
    // The plan 1 fields shared by four tickets, put in at each %1. The number 1 at the front is
    // the plan.
    const QString first =
        "1, '100001', '한울건설', '0001', '솔빛마을 아파트', '1001', '25-024-15', '부순골재', '보통시멘트'";
    // NUGE1 counts the trips within a plan and NUGE2 adds up their quantities: 6, 11 and 15 for
    // plan 1. Ticket 3 is the only one of plan 2 and starts again at 1 and 3.
    plant.shipping.execute(QString("INSERT INTO songjang (DATE, CONO, TIME, CNO, NAME, LUBE, NUGE1, NUGE2, BNO, "
                                   "CODE, SCODE, SAHO, HCODE, HYUN, BCODE, BHAP, GOL, SIMEN) VALUES "
                                   "('2026-03-04', 2, '0700', '9012', '최기사', 1, 1, 1, '1', %1), "
                                   "('2026-03-05', 1, '0800', '1234', '김기사', 6, 1, 6, '1', %1), "
                                   "('2026-03-05', 2, '0820', '5678', '박기사', 5, 2, 11, '1', %1), "
                                   "('2026-03-05', 3, '0840', '1234', '김기사', 3, 1, 3, '2', "
                                   "2, '200001', '새솔시청', '0002', '새솔로', '2001', '25-021-12', '', ''), "
                                   "('2026-03-05', 4, '0900', '9012', '최기사', 4, 3, 15, '1', %1)")
                               .arg(first));
    plant.shipping.execute("INSERT INTO car (CNO, NAME, REM) VALUES ('1234', '김기사', ''), ('5678', '박기사', 'Y'), "
                           "('7734', '이기사', ''), ('9012', '최기사', '')");
    plant.shipping.execute("INSERT INTO goljae (GNO, GOL) VALUES ('01', '강자갈'), ('02', '부순골재')");
    plant.shipping.execute(
        "INSERT INTO siment (SNO, SIMENT, FLY) VALUES ('01', '보통시멘트', 0), ('02', '혼합시멘트', 15)");
    plant.sales.execute("INSERT INTO vrel110 (D11_CODE, D11_CNAME, D11_TEL) VALUES ('100001', '한울건설', '555-11'), "
                        "('100002', '가람토건', '555-12'), ('200001', '새솔시청', '555-21')");
    // D11_CODE ties a site to its customer, which is how typing a site can change the customer.
    plant.sales.execute(
        "INSERT INTO vrel165 (D16_CODE, D16_CNAME, D11_CODE) VALUES ('0001', '솔빛마을 아파트', '100001'), "
        "('0002', '새솔로', '200001'), ('0003', '물류센터', '100002')");
    plant.sales.execute("INSERT INTO vrel140 (D14_CODE, D14_NAME) VALUES ('1001', '25-024-15'), ('2001', '25-021-12'), "
                        "('9003', '  -1:3'), ('9005', '  -1:5')");
}

// The setting is written before the station is created, so it is there from the start. The two
// queries are run again afterwards to load the day. A second call replaces the running station.
Station& TicketDesk::start(Role role) {
    plant.set_setting(etc::edit1, "Y", role);
    running.emplace(plant, role);
    station().chul_song.requery();
    station().chul_yejung.requery();
    return station();
}

// Takes the first row without checking, so the ticket must exist. A test that deletes one has to
// read it beforehand.
Row TicketDesk::ticket(int number) {
    return plant.shipping.fetch(songjang::table(), "DATE = ? AND CONO = ?", {day, Decimal(number)}).at(0);
}

QStringList TicketDesk::tickets(const Fields& fields) {
    return lines_of(plant.shipping.fetch(songjang::table(), "DATE = ? ORDER BY CONO", {day}), fields);
}

QString TicketDesk::totals(int plan, const Fields& fields) {
    return line_of(plant.shipping.fetch(yejung::table(), "DATE = ? AND CODE = ?", {day, Decimal(plan)}).at(0), fields);
}

// Sorted by key, so two snapshots differ only when a value or a row does and not because the
// server returned another order.
QStringList TicketDesk::everything() {
    QStringList lines;
    for (const ServerTable* table : {&yejung::table(), &songjang::table()})
        lines += lines_of(plant.shipping.fetch(*table, "1 = 1 ORDER BY " + column_list(table->key)),
                          table->structure.fields());
    return lines;
}

} // namespace remicon
