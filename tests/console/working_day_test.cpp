/*
 * Plays a long random day on both units and then proves that the books balance. Each step orders,
 * loads, edits the queue, corrects a ticket, changes a plan or refreshes the office window, with
 * corrections and plan changes coming from either of two stations on one database. The steps run
 * until 300 loads have been ticketed. Sums then recomputes the figures from the raw ticket rows,
 * and the stored plan totals, the summaries and the office's own display must agree with it.
 */
#include "console_desk.h"
#include "plans/plan_store.h"
#include "status/reports/result_fields.h"
#include "status/reports/summary.h"
#include "status/ui/status_form.h"
#include "tickets/plan_corrections.h"

#include <random>

namespace remicon {
namespace {

using namespace songjang;
using L = QStringList;

// Counts loads that got a ticket; mortar slots and the other steps do not bring the day nearer its
// end.
constexpr int loads_of_the_day = 300;
constexpr char greeting[] = "여기는 2호기 인데...";

/// The plant's figures, worked out from the rows themselves rather than by any query of the program's.
struct Sums {
    struct Figures {
        int count = 0;
        Decimal volume;
    };
    std::map<int, Figures> trips_by_plan;                     ///< Every ticket but the deleted and the returned.
    std::map<QString, Figures> by_customer, by_mix, by_truck; ///< Billed tickets only.
    Figures billed;

    // Adds each ticket to the groups its status allows. Status 1 enters none, status 5 only the
    // trips of its plan. A 6.00 ticket with status 5 thus raises its plan's volume by 6.00 and
    // leaves the billed volume alone.
    explicit Sums(const Rows& tickets) {
        for (const Row& ticket : tickets) {
            const int status = ticket[CHEK];
            const auto add = [&](Figures& figures) {
                ++figures.count;
                figures.volume += ticket[LUBE];
            };
            if (status != 1)
                add(trips_by_plan[ticket[CODE]]);
            if (status != 1 && status != 5) {
                add(billed);
                // Codes are trimmed here and in the summary rows below, since padding would
                // otherwise split one code into two keys.
                add(by_customer[ticket[SCODE].trimmed()]);
                add(by_mix[ticket[BCODE].trimmed()]);
                add(by_truck[ticket[CNO].trimmed()]);
            }
        }
    }
};

/// A seeded day of both units, with the office at the tickets and the plans while the console ships.
class WorkingDay : public testing::Test, public ConsoleDesk {
protected:
    // Replaces the plant's plans and trucks with known ones: eight plans of 400 each and trucks
    // 1101 to 1112.
    WorkingDay() : ConsoleDesk(Backend::PostgreSQL) {
        plant.shipping.execute("DELETE FROM yejung");
        plant.shipping.execute("DELETE FROM car");
        for (int code = 1; code <= 8; ++code) {
            // Plans 1 to 7 share five customers, so 1 and 6 both belong to 100002 and 2 and 7 to
            // 100003; plan 8 has 200001 to itself. Customers with several sites make the summary
            // return more than one row for them.
            const QString customer = code == 8 ? "200001" : QString("10000%1").arg(1 + code % 5);
            plant.shipping.execute("INSERT INTO yejung (DATE, CODE, SCODE, SAHO, HCODE, HYUN, BCODE, BHAP, YE, JAN, "
                                   "SPC_TIME) VALUES ('2026-03-05', ?, ?, ?, ?, ?, ?, ?, 400, 400, '10')",
                                   {Decimal(code), customer, "거래처" + customer.right(1),
                                    QString("%1").arg(code, 4, 10, QChar('0')), "현장" + QString::number(code),
                                    code % 3 ? "1001" : "2001", code % 3 ? "25-024-15" : "25-021-12"});
        }
        for (int number = 1; number <= trucks; ++number)
            plant.shipping.execute("INSERT INTO car (CNO, NAME, REM) VALUES (?, ?, '')",
                                   {truck(number), "기사" + QString::number(number)});
    }

    static QString truck(int number) { return QString::number(1100 + number); }

    Queue& queue(int unit) { return form()->dispatch().unit(unit).queue; }
    // Counts slots and not orders, so a load with its mortar counts as two.
    int occupied(int unit) {
        return int(std::ranges::count_if(queue(unit).all(),
                                         [](const Queue::Slot& slot) { return !Queue::is_free(slot.row); }));
    }
    Rows day_tickets() { return plant.shipping.fetch(table(), "DATE = '2026-03-05' ORDER BY CONO"); }
    int ticket_count() {
        return plant.shipping.scalar(result::차대수, "SELECT COUNT(*) FROM songjang WHERE DATE = '2026-03-05'");
    }
    // Returns 0 to below - 1. The argument must be at least 1, as the distribution is undefined
    // for an empty range; callers that pick from a list return early when it is empty. The random
    // choices of the day go through here, so one added or dropped call changes the rest of the
    // day.
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }

    /// The office's window was the last to open; the dispatcher's keys go to the console.
    void at_console() {
        form()->window()->activateWindow();
        ASSERT_TRUE(wait_until([&] { return form()->window()->isActiveWindow(); }));
    }

    /// From the keyboard: the plan's number, a mortar at times, the truck, and the dispatcher's Yes.
    void order_on(int unit, int plan, bool mortar) {
        at_console();
        // Text8, Text22 and Text23 take an order for unit 1, Text17 and Text30 one for unit 2.
        // Mortar is entered before the truck and only for unit 1; the flag has no effect on unit
        // 2.
        const QString number = truck(1 + pick(trucks));
        if (unit == 1) {
            type_into(form(), "Text8", QString::number(plan) + "\n");
            if (mortar) {
                focus(find(form(), "Combo1"));
                type(pick(2) ? "3\n0.5\n" : "5\n1\n");
            }
            type_into(form(), "Text22", number + "\n");
            dialogs.yes("1번 판넬로 생산지시를 전송 합니다.");
            type_into(form(), "Text23", "\n");
        } else {
            type_into(form(), "Text17", QString::number(plan) + "\n");
            type_into(form(), "Text30", number + "\n");
            dialogs.yes("2번 판넬로 생산지시를 전송 합니다.");
            press(Qt::Key_Return);
        }
    }

    /// The panel begins the load in slot 1. A load gets exactly one new ticket, a mortar slot none.
    void batch(int unit) {
        // The row and the order's id are taken before the load begins, because the orders behind
        // it move up and slot 1 then holds another one.
        const Row first = queue(unit).slot(1);
        const OrderId order = queue(unit).id_at(1);
        const int before = ticket_count();
        if (unit == 1) {
            panel->start_load();
        } else {
            if (first[ch_ip::s_lube] > 0)
                dialogs.ok(greeting);
            // Unit 2 reports through its own panel, and the result arrives later, so the step
            // waits until the expected box has been seen. A slot without volume expects no box.
            second.report("BEN");
            ASSERT_TRUE(wait_until([&] { return dialogs.all_seen(); }));
        }
        if (first[ch_ip::s_lube] > 0) {
            ASSERT_EQ(ticket_count(), before + 1) << "load " << loads;
            // The highest number of the day is the ticket just issued, as the count has grown by
            // exactly one.
            const Rows last = plant.shipping.fetch(
                table(), "DATE = '2026-03-05' AND CONO = (SELECT MAX(CONO) FROM songjang WHERE DATE = '2026-03-05')");
            EXPECT_EQ(line_of(last.at(0), {CODE, CNO, LUBE, MOLLUBE, BNO}),
                      line_of(first, {ch_ip::code, ch_ip::cno, ch_ip::s_lube, ch_ip::mollube}) + "|" +
                          QString::number(unit));
            ++loads;
            mortars += first[ch_ip::mollube] > 0;
        } else {
            ASSERT_EQ(ticket_count(), before);
        }
        // slot_of gives 0 for an order that is not queued; slots themselves count from 1.
        EXPECT_EQ(queue(unit).slot_of(order), 0) << "it has left the queue";
    }

    /// Changes a queued order of unit 1, or deletes it, from the queue list.
    void edit_queue() {
        // Collects the slots that may be changed: occupied, with a volume, and without mortar
        // attached. If there is none, the step does nothing and the day goes on.
        std::vector<int> rows;
        for (int slot = 1; slot <= Queue::slot_count; ++slot)
            if (const Row& row = queue(1).slot(slot);
                !Queue::is_free(row) && row[ch_ip::s_lube] > 0 && !queue(1).mortar_of(queue(1).id_at(slot)))
                rows.push_back(slot);
        if (rows.empty())
            return;
        const int slot = rows[pick(int(rows.size()))];
        at_console();
        auto* list = find<Grid>(form(), "List1");
        if (pick(2)) {
            // Slots count from 1 and grid rows from 0, so slot 3 is row 2.
            click_cell(list, slot - 1, 0);
            dialogs.yes(QString("1호기 %1 번 생산 자료를 삭제합니까?").arg(slot));
            press(Qt::Key_Delete);
            ASSERT_TRUE(wait_until([&] { return box("text27") == "1 호기 삭제성공"; }));
        } else {
            dialogs.yes(QString("%1번 생산지시를 수정 합니까?").arg(slot));
            // A right click loads the order back into the entry fields. New volumes are typed over
            // the old, and Return in Text23 sends it again.
            click_cell(list, slot - 1, 0, Click::Right);
            type(pick(2) ? "3.5\n3.5\n" : "5\n5\n");
            dialogs.yes("1번 판넬로");
            type_into(form(), "Text23", "\n");
        }
        EXPECT_TRUE(dialogs.all_seen());
    }

    /// A correction of a random ticket, at either station.
    void correct(Station& at) {
        const Rows all = day_tickets();
        if (all.empty())
            return;
        const Row& ticket = all[pick(int(all.size()))];
        constexpr Correction statuses[] = {Correction::Delete,  Correction::Return,   Correction::TripOnly,
                                           Correction::Restore, Correction::SwapUnit, Correction::Reprint};
        constexpr int kinds = int(std::size(statuses));
        // Gives 0 to 8: 0 to 5 choose one of the six statuses, 6 a new volume of 1 to 6, 7 a
        // diversion to another plan, and 8 a renumbering of the plan's trips.
        const int choice = pick(kinds + 3);
        if (choice < kinds)
            correct_ticket(at, ticket, statuses[choice], {}, "사유");
        else if (choice == kinds)
            edit_ticket(at, ticket, Row(ticket).set(LUBE, Decimal(1 + pick(6))), {LUBE});
        else if (choice == kinds + 1)
            diversions += divert_load(at, ticket, 1 + pick(8), "1200").refusal == Refusal::None;
        else
            renumber_trips(at, ticket[CODE]);
    }

    /// Another figure for what a plan is to ship, at either station.
    void edit_plan(Station& at) {
        const Rows plans =
            plant.shipping.fetch(yejung::table(), "DATE = '2026-03-05' AND CODE = ?", {Decimal(1 + pick(8))});
        ASSERT_EQ(plans.size(), 1);
        Row entered = plans[0];
        // Adds -10, 0 or 10, so 400 becomes 390, 400 or 410. An unchanged figure is stored as well
        // and must be accepted.
        entered.set(yejung::YE, plans[0][yejung::YE] + Decimal(pick(3) * 10 - 10));
        EXPECT_TRUE(store_edited_plan(at, plans[0], entered));
    }

    static constexpr int trucks = 12;
    // The fixed seed repeats the same day on each run with one standard library; another library
    // may map the same numbers to other choices.
    std::mt19937 random{20261229};
    int loads = 0, mortars = 0, diversions = 0;
    TestPanel second{plant, 2};
};

TEST_F(WorkingDay, EndsWithOneTicketPerLoadAndFiguresThatAgreeWithTheirTickets) {
    start();
    find(form(), "unit2")->show();
    // A second program on the same plant, with a station of its own, so that changes reach the
    // database from two sides.
    Running<StatusForm> office(plant, Role::Status);
    ASSERT_TRUE(office.started);

    while (loads < loads_of_the_day) {
        SCOPED_TRACE(QString("load %1, %2").arg(loads).arg(plant.clock.time.toString("hh:mm:ss")).toStdString());
        const int unit = 1 + pick(2);
        // The shares are 40, 40, 5, 8, 4 and 3 in a hundred, but a branch that cannot act passes
        // its share down. With six slots taken, an order becomes a load; with an empty queue, a
        // load becomes an edit of unit 1's queue.
        const int action = pick(100);
        if (action < 40 && occupied(unit) < 6)
            order_on(unit, 1 + pick(8), unit == 1 && pick(5) == 0);
        else if (action < 80 && occupied(unit) > 0)
            batch(unit);
        else if (action < 85)
            edit_queue();
        else if (action < 93)
            correct(pick(2) ? office.station() : station());
        else if (action < 97)
            edit_plan(pick(2) ? office.station() : station());
        else
            click(find(office.form(), "cmdRefresh"));
        ASSERT_TRUE(dialogs.all_seen());
        // A failed ASSERT inside a helper leaves only that helper, so the test has to stop here
        // itself.
        if (testing::Test::HasFatalFailure())
            return;
        // Moves the clock on by 10 to 39 seconds a step.
        plant.clock.time = plant.clock.time.addSecs(10 + pick(30)); // The day ends well before midnight.
    }

    const Rows tickets = day_tickets();
    QSet<int> numbers;
    // The set drops duplicates, so a number given twice would make it smaller than the list.
    for (const Row& ticket : tickets)
        numbers.insert(ticket[CONO]);
    EXPECT_EQ(numbers.size(), int(tickets.size())) << "every number is the day's once";
    // Deleted and returned tickets remain as rows, so corrections do not enter this sum.
    EXPECT_EQ(int(tickets.size()), loads + diversions);
    // Makes sure that the day really included mortar; without enough of it the checks in batch
    // would prove little.
    EXPECT_GT(mortars, 10);
    // Compared with the loads alone, so neither diversions nor Reprint corrections may add to the
    // count.
    EXPECT_EQ(printed(plant).size(), loads) << "each load's ticket was printed once";

    // Every issue and correction has kept its plans' totals: each agrees with its tickets, and the remainder follows
    // what is planned.
    const Sums sums(tickets);
    for (const Row& plan : plant.shipping.fetch(yejung::table(), "DATE = '2026-03-05'")) {
        // A plan without counted tickets has no entry, and at() would throw for it, so zero
        // figures stand in. Two tickets of 6.00 and 3.50 against 410 planned must read
        // 2|9.50|400.50 after the plan's number.
        const Sums::Figures trips = sums.trips_by_plan.contains(plan[yejung::CODE])
                                        ? sums.trips_by_plan.at(plan[yejung::CODE])
                                        : Sums::Figures{};
        EXPECT_EQ(line_of(plan, {yejung::CODE, yejung::NUGE, yejung::CH, yejung::JAN}),
                  QString("%1|%2|%3|%4")
                      .arg(plan[yejung::CODE])
                      .arg(trips.count)
                      .arg(trips.volume.text(2), (plan[yejung::YE] - trips.volume).text(2)));
    }

    const Period day = report_period({2026, 3, 5}, {2026, 3, 5});
    const Summary customers = Summary::build(plant.shipping, SummaryCode::Customers, day);
    EXPECT_EQ(customers.totals.LUBE_TOTAL, sums.billed.volume);
    EXPECT_EQ(customers.totals.CNT1_TOTAL, sums.billed.count);
    std::map<QString, Sums::Figures> by_customer; // A customer has a row for each site and mix.
    for (const Row& row : customers.rows) {
        by_customer[row[result::SCODE].trimmed()].count += row[result::차대수];
        by_customer[row[result::SCODE].trimmed()].volume += row[result::출하량];
    }
    std::map<QString, QString> expected, listed;
    for (const auto& [customer, figures] : sums.by_customer)
        expected[customer] = QString("%1|%2").arg(figures.count).arg(figures.volume.text(2));
    for (const auto& [customer, figures] : by_customer)
        listed[customer] = QString("%1|%2").arg(figures.count).arg(figures.volume.text(2));
    // Comparing whole maps also catches a customer that is present on one side only.
    EXPECT_EQ(listed, expected);

    expected.clear(), listed.clear();
    for (const auto& [mix, figures] : sums.by_mix)
        expected[mix] = figures.volume.text(2);
    for (const Row& row : Summary::build(plant.shipping, SummaryCode::Mixes, day).rows)
        listed[row[result::BCODE].trimmed()] = row[result::출하량].text(2);
    EXPECT_EQ(listed, expected);

    expected.clear(), listed.clear();
    for (const auto& [number, figures] : sums.by_truck)
        expected[number] = QString("%1|%2").arg(figures.count).arg(figures.volume.text(2));
    // Trucks without a billed trip have no entry in Sums, so their zero rows are left out before
    // the comparison.
    for (const Row& row : Summary::build(plant.shipping, SummaryCode::Vehicles, day).rows)
        if (row[result::회전수] > 0)
            listed[row[result::CNO].trimmed()] =
                QString("%1|%2").arg(row[result::회전수]).arg(row[result::출하량].text(2));
    EXPECT_EQ(listed, expected);

    // The office's own figures, once it has read the day again.
    click(find(office.form(), "cmdRefresh"));
    EXPECT_EQ(shown(office.form()->findChild<QWidget*>("figures"), "text4"), sums.billed.volume.text(2));
}

} // namespace
} // namespace remicon
