/*
 * Generates a plant's past inside the database servers: the large tables are filled by INSERT ...
 * SELECT over number series, and plain arithmetic gives the same rows for the same clock day and
 * length. Plans and tickets share site_of, mix_of and the customer expression, so that a ticket
 * carries the same site, customer and mix as its plan. start_day_anew resets the clock's day, the
 * queues and the printed folder, and leaves the earlier days as they were.
 */
#include "support/history.h"

#include "platform/sql/transaction.h"
#include "platform/table/local_table.h"
#include "schema/local.h"

namespace remicon {
namespace {

/// The few expressions in which the two servers differ.
struct Dialect {
    bool sqlite;

    /// Whole numbers 0 to count - 1 as the column `name` of the table `name`.
    QString numbers(const QString& name, int count) const {
        // For count 3 SQLite starts at 0 and adds 1 while the last number is below 2, which gives
        // 0, 1, 2. PostgreSQL's generate_series includes its upper end, hence count - 1 there too.
        return sqlite ? QString("%1(%1) AS (SELECT 0 UNION ALL SELECT %1 + 1 FROM %1 WHERE %1 < %2)")
                            .arg(name)
                            .arg(count - 1)
                      : QString("%1(%1) AS (SELECT generate_series(0, %2))").arg(name).arg(count - 1);
    }
    /// A whole number written with `width` digits.
    QString digits(const QString& number, int width) const {
        // With width 5, 42 becomes 00042. The width must hold the largest number: lpad cuts a
        // longer one short, while printf writes it in full.
        const QString places = QString::number(width);
        return sqlite ? "printf('%0" + places + "d', " + number + ")"
                      : "lpad(CAST(" + number + " AS TEXT), " + places + ", '0')";
    }
    // The offset is an SQL expression such as the column d, evaluated for each row, and not a
    // number known here.
    QString day(QDate first, const QString& offset) const {
        return sqlite ? QString("date('%1', '+' || %2 || ' days')").arg(first.toString(Qt::ISODate), offset)
                      : QString("(DATE '%1' + %2)").arg(first.toString(Qt::ISODate), offset);
    }
};

void fill(Database& database, const QString& statement) {
    Transaction tx{database};
    database.execute(statement);
    tx.commit();
}

} // namespace

void History::make(Plant& plant, int days) {
    const Dialect sql{plant.shipping.dialect() == Database::SQLite};
    // Day number 0 is this date, and day number `days` is the clock's today.
    const QDate first = plant.clock.today().addDays(-days);
    const QString with = sql.sqlite ? "WITH RECURSIVE " : "WITH ";

    // Customers 100000-104499 are private firms, 200000-200499 public bodies. Site s belongs to customer s % 5000.
    const QString customer =
        "(CASE WHEN c < 4500 THEN '1' || " + sql.digits("c", 5) + " ELSE '2' || " + sql.digits("c - 4500", 5) + " END)";
    fill(plant.sales, "INSERT INTO vrel110 (D11_CODE, D11_CNAME, D11_TEL, D11_NAME, D11_ADDR) " + with +
                          sql.numbers("c", customers) + " SELECT " + customer + ", '한빛건설 ' || " +
                          sql.digits("c", 4) + ", '031-555-' || " + sql.digits("c", 4) + ", '대표' || " +
                          sql.digits("c % 100", 2) + ", '경기도 화성시 ' || " + sql.digits("c", 4) +
                          " || '번길' FROM c");
    // Site s is coded s + 1, from 0001 to 9000. With 9,000 sites for 5,000 customers, customers 0
    // to 3999 get two sites and the others one.
    fill(plant.sales, "INSERT INTO vrel165 (D16_CODE, D16_CNAME, D11_CODE, D15_CODE, D16_TELE, D16_ADDR) " + with +
                          sql.numbers("s", sites) + ", t(s, c) AS (SELECT s, s % " + QString::number(customers) +
                          " FROM s) SELECT " + sql.digits("s + 1", 4) + ", '현장 ' || " + sql.digits("s + 1", 4) +
                          ", " + customer + ", '01', '010-2000-' || " + sql.digits("s", 4) + ", '화성 신도시 ' || " +
                          sql.digits("s", 4) + " FROM t");
    plant.sales.execute("INSERT INTO vrel150 (D15_CODE, D15_NAME) VALUES ('01', '김영업')");
    plant.sales.execute("INSERT INTO vrel140 (D14_CODE, D14_NAME) VALUES ('1001', '25-024-15'), ('1002', '25-021-12'), "
                        "('1003', '25-030-15'), ('2001', '25-024-12'), ('9003', '  -1:3')");
    fill(plant.shipping, "INSERT INTO car (CNO, NAME, REM) " + with + sql.numbers("t", trucks) + " SELECT " +
                             sql.digits("t + 1001", 4) + ", '기사' || " + sql.digits("t", 3) + ", '' FROM t");

    // Plan p of day d goes to site (d * 60 + p) % 9000. Ticket k of a day belongs to plan k % 60 + 1, as its trip
    // k / 60 + 1, and carries 6 m³; so the first 29 plans of each day have six trips and the others five.
    const auto site_of = [&](const QString& day, const QString& plan) {
        // The outer parentheses matter, since callers append % and + to the text. Day 150 with
        // plan 7 gives 9007 % 9000 = 7, so the sites repeat after 150 days.
        return "((" + day + " * 60 + " + plan + ") % " + QString::number(sites) + ")";
    };
    const auto mix_of = [](const QString& plan) {
        return "(CASE " + plan + " % 4 WHEN 0 THEN '1001' WHEN 1 THEN '1002' WHEN 2 THEN '1003' ELSE '2001' END)";
    };
    // One row per day and plan, the clock's day included. Column c is the customer: site 7000
    // falls to 7000 % 5000 = 2000.
    const QString plans = with + sql.numbers("d", days + 1) + ", " + sql.numbers("p", plans_a_day) +
                          ", q(d, p, c, HCODE, BCODE) AS (SELECT d.d, p.p, " + site_of("d.d", "p.p") + " % " +
                          QString::number(customers) + ", " + sql.digits(site_of("d.d", "p.p") + " + 1", 4) + ", " +
                          mix_of("p.p") + " FROM d, p) ";
    // Must agree with the names put into vrel140 above.
    const QString mix_name = "(CASE BCODE WHEN '1001' THEN '25-024-15' WHEN '1002' THEN '25-021-12' "
                             "WHEN '1003' THEN '25-030-15' ELSE '25-024-12' END)";
    // 29 × 6 + 31 × 5 = 329, so the trips of a day's plans add up to its tickets.
    const QString trips = QString("(CASE WHEN p < %1 THEN %2 ELSE %3 END)")
                              .arg(tickets_a_day % plans_a_day)
                              .arg(tickets_a_day / plans_a_day + 1)
                              .arg(tickets_a_day / plans_a_day);
    const QString today = QString::number(days);
    // A past plan has YE and CH equal, 36 or 30, and JAN 0, in step with its tickets of 6 each.
    fill(plant.shipping,
         "INSERT INTO yejung (DATE, CODE, SCODE, SAHO, HCODE, HYUN, BCODE, BHAP, YE, CH, JAN, NUGE, F_TIME, SPC_TIME, "
         "STA_TIME, GOL, SIMEN, HONHWA) " +
             plans + "SELECT " + sql.day(first, "d") + ", p + 1, " + customer + ", '한빛건설 ' || " +
             sql.digits("c", 4) + ", HCODE, '현장 ' || HCODE, BCODE, " + mix_name +
             // Today's plans are open, and large enough for a long run of loads.
             ", CASE WHEN d = " + today + " THEN 9000 ELSE 6 * " + trips + " END, CASE WHEN d = " + today +
             " THEN 0 ELSE 6 * " + trips + " END, CASE WHEN d = " + today + " THEN 9000 ELSE 0 END, CASE WHEN d = " +
             today + " THEN 0 ELSE " + trips + " END, '', '10', CASE WHEN d = " + today +
             " THEN '' ELSE '2' END, '부순골재', '보통 포틀랜드', '표준형' FROM q");

    // Minutes since midnight, two apart: ticket 0 gets 0700, and ticket 328 gets 420 + 656 = 1076
    // minutes, written 1756, so the times stay within the day.
    const QString minutes = "(420 + k * 2)";
    // Here d ends at days - 1, so the clock's day starts without tickets. The truck number runs on
    // from one day into the next and wraps from 1120 to 1001.
    fill(plant.shipping,
         "INSERT INTO songjang (DATE, CONO, CODE, SCODE, SAHO, HCODE, HYUN, BCODE, BHAP, TIME, CNO, NAME, LUBE, YE, "
         "NUGE1, NUGE2, CHEK, CHEK_CONT, BNO, MOLTAL, GOL, SIMEN, HONHWA, PRT) " +
             with + sql.numbers("d", days) + ", " + sql.numbers("k", tickets_a_day) +
             ", t(d, k, p, c, HCODE, BCODE) AS (SELECT d.d, k.k, k.k % 60, " + site_of("d.d", "k.k % 60") + " % " +
             QString::number(customers) + ", " + sql.digits(site_of("d.d", "k.k % 60") + " + 1", 4) + ", " +
             mix_of("k.k % 60") + " FROM d, k) SELECT " + sql.day(first, "d") + ", k + 1, p + 1, " + customer +
             ", '한빛건설 ' || " + sql.digits("c", 4) + ", HCODE, '현장 ' || HCODE, BCODE, " + mix_name + ", " +
             sql.digits(minutes + " / 60", 2) + " || " + sql.digits(minutes + " % 60", 2) + ", " +
             sql.digits("(d * 329 + k) % 120 + 1001", 4) + ", '기사' || " + sql.digits("(d * 329 + k) % 120", 3) +
             ", 6, 6, k / 60 + 1, 6 * (k / 60 + 1), 0, '', '1', '', "
             "'부순골재', '보통 포틀랜드', '표준형', 0 FROM t");
    // Gives the query planners statistics on the filled tables before anything is timed.
    for (Database* database : {&plant.shipping, &plant.sales})
        database->execute("ANALYZE");
}

void History::start_day_anew(Plant& plant) {
    const Parameters today{plant.clock.today()};
    Transaction tx{plant.shipping};
    plant.shipping.execute("DELETE FROM songjang WHERE DATE = ?", today);
    plant.shipping.execute("DELETE FROM wator WHERE wDate = ?", today);
    // YE is left as it was, so JAN returns to the plan's full amount.
    plant.shipping.execute("UPDATE yejung SET CH = 0, JAN = YE, NUGE = 0, F_TIME = '', F_CARNO = '' WHERE DATE = ?",
                           today);
    tx.commit();
    free_queues(plant);
    QDir(plant.folder().path("printed")).removeRecursively();
    QDir().mkpath(plant.folder().path("printed"));
}

void History::free_queues(Plant& plant) {
    for (const int unit : {1, 2}) {
        LocalTable queue(plant.folder().path(ch_ip::file(unit).path));
        // Writes back as many blank rows as there were, so the number of slots stays the same.
        queue.rewrite(Rows(queue.size(), Row(queue.structure())));
    }
}

} // namespace remicon
