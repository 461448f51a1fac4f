/*
 * Runs order choosing, editing, deleting and numbering through the program's own order form, then
 * reads the sales tables to see what was stored. Orders::open() queues a script of keys and clicks
 * and calls pick_order(), so the script runs while that call is under way. An order number has ten
 * digits: one for the kind, six for the day and three for a serial. The last test does without the
 * form and lets two stations number rows in PostgreSQL at the same moment.
 */
#include "plan_desk.h"
#include "plans/plan_store.h"
#include "plans/ui/order_form.h"

#include <latch>
#include <thread>

namespace remicon {
namespace {

using namespace k17a;

struct Orders : OnBothDatabases, PlanDesk {
    Orders() : PlanDesk(GetParam()) { running.emplace(plant); }

    /// The picked order's number.
    QString open(const QString& customer, const QString& look_code, const std::function<void(QWidget&, Grid*)>& work) {
        const OrderKind& kind = order_kind_of(customer);
        station().im_ger.locate(equals(D11_CODE, customer));
        // Queued before pick_order(), which does not return until the form has closed. When
        // nothing is picked there is no row, and the caller gets an empty string.
        dialogs.form(kind.name, [&](QWidget& form) { work(form, find<Grid>(&form, "Grid1")); });
        const std::optional<Row> picked = pick_order(station(), form(), kind, look_code);
        return picked ? (*picked)[kind.number] : QString();
    }
    QStringList government_orders_of_today() {
        return lines_of(plant.sales.fetch(k18a::table(), "D18_FSTDAY = '2026-03-05' ORDER BY D18_ORDER"),
                        {k18a::D18_ORDER, 법인코드, 공장코드, D11_CODE, k18a::D18_NAPDAY, k18a::D18_CGEDAY, YE_DATE});
    }
};

// 2260101003 belongs to the same customer but ran out on 2026-03-04, the day before, so it is not
// listed; 2260101001 runs out on the day itself and still is.
TEST_P(Orders, TheFormListsTheCustomersValidOrders) {
    EXPECT_EQ(open("200001", "200001",
                   [&](QWidget& form, Grid* list) {
                       EXPECT_FALSE(this->form()->isEnabled());
                       EXPECT_EQ(shown_rows(list, {5, 7}), (L{"25-021-12|2260101001", "25-024-15|2260101002"}));
                       save_picture(&form, "관수주문서");
                       press(Qt::Key_Down);
                       press(Qt::Key_Return);
                   }),
              "2260101002");
    // Without a code that it finds, it opens on its first row, which Enter takes at once.
    EXPECT_EQ(open("200001", "", [](QWidget&, Grid*) { press(Qt::Key_Return); }), "2260101001");
    EXPECT_EQ(open("200001", "",
                   [&](QWidget& form, Grid*) {
                       type_into(&form, "Text1", "3\n");
                       dialogs.ok("데이타가 없습니다!!!");
                       press(Qt::Key_Return);
                   }),
              "");
    EXPECT_EQ(open("100001", "9",
                   [&](QWidget& form, Grid* list) {
                       // Esc does not close the form here, since the script goes on typing into
                       // it. A search that matches nothing leaves the position at -1, and the next
                       // Esc gives the list a current row again.
                       press(Qt::Key_Escape);
                       EXPECT_EQ(list->rows()->position(), 0);
                       type_into(&form, "Text1", "3\n");
                       EXPECT_EQ(list->rows()->position(), -1);
                       press(Qt::Key_Escape);
                       EXPECT_EQ(list->rows()->position(), 1);
                       type_into(&form, "Text2", "터\n");
                       EXPECT_EQ(list->rows()->position(), 0);
                       save_picture(&form, "민수주문서");
                       press(Qt::Key_Return);
                   }),
              "1260101001");
    EXPECT_EQ(open("100001", "1", [](QWidget&, Grid*) { press(Qt::Key_Escape); }), "");
}

// Both rows of customer 100001 carry the number 1260101001, so a write that went by the number
// alone would reach both. Row 0 is 빈터, whose mix goes from 2001 to 1001; row 1 is deleted at the
// second asking.
TEST_P(Orders, CorrectionsAndDeletionTouchOneRowOfANumber) {
    open("100001", "1", [&](QWidget& form, Grid* list) {
        dialogs.form("bhap", [](QWidget&) {
            press(Qt::Key_Up);
            press(Qt::Key_Return);
        });
        click_cell(list, 0, 5, Click::Double);
        click_cell(list, 0, 6);
        type("김영업\n");
        click_cell(list, 1, 1);
        dialogs.no("자료를 지움니까?").yes("자료를 지움니까?");
        click(find(&form, "Command2"));
        click(find(&form, "Command2"));
        EXPECT_EQ(list->rows()->position(), 0);
        press(Qt::Key_Escape);
    });
    EXPECT_EQ(lines_of(plant.sales.fetch(table(), "D11_CODE = '100001'"), {D16_CNAME, D14_CODE, D14_NAME, D15_NAME}),
              L{"빈터|1001|25-024-15|김영업"});
}

TEST_P(Orders, ANewOrderIsStoredWholeOrReported) {
    station().yydate = QDate(2026, 3, 4); // The number goes by the clock.
    open("200001", "2", [&](QWidget& form, Grid* list) {
        // A select of order numbers, the insert and the commit are refused in turn. The guard
        // object lives for one pass, so each refusal ends before the next begins.
        for (const char* statement : {"SELECT D18_ORDER FROM", "INSERT", "COMMIT"}) {
            const FailingStatement refused(station().nhnd1, 1, statement);
            dialogs.error("서버가 거절");
            click(find(&form, "Command3"));
        }
        click(find(&form, "Command3"));
        click_header(list, 7);
        // With yydate at 2026-03-04, order 2260101003 is still valid and is listed, unlike in the
        // first test.
        EXPECT_EQ(shown_rows(list, {7}), (L{"2260101001", "2260101002", "2260101003"}));
        click_cell(list, 0, 0, Click::Right);
        EXPECT_EQ(shown_rows(list, {7}), (L{"2260101003", "2260101001", "2260101002"}));
        EXPECT_EQ(government_orders_of_today(), (L{"2260305001|001|001||2026.03.05|2026.03.05|2026.03.05",
                                                   "2260305002|001|001||2026.03.05|2026.03.05|2026.03.05"}));
        // Serial 999 is the last that three digits can hold, so the next order is refused with a
        // message and the day keeps its two orders.
        plant.sales.execute("UPDATE K18A SET D18_ORDER = '2260305999' WHERE D18_ORDER = '2260305002'");
        dialogs.ok("999건까지");
        click(find(&form, "Command3"));
        press(Qt::Key_Escape);
    });
    EXPECT_EQ(government_orders_of_today().size(), 2);
}

// After the insert, serials 005 and 006 are both taken for kind 1, which makes 007 the next free
// one. 006 stands under another DATE, so a look at the day's rows alone would miss it. A new day
// begins again at 001.
TEST_P(Orders, TheSerialFollowsTheHighestNumberAndSkipsThoseThatExist) {
    EXPECT_EQ(add_empty_order(station(), 민수주문서()), "1260305001");
    plant.sales.execute("INSERT INTO K17A (D17_ORDER, DATE) VALUES ('3260305004', '2026-03-05'), "
                        "('1260305005', '2026-03-05'), ('1260305006', '2026-03-01')");
    EXPECT_EQ(add_empty_order(station(), 민수주문서()), "1260305007");
    EXPECT_EQ(make_docu(plant.sales, 민수주문서(), u'1', QDate(2026, 3, 6)), "1260306001");
}

ON_BOTH_DATABASES(Orders);

// Each station stores 15 plans and 15 orders. Without unique keys a number used twice would be
// stored without complaint, and would show only as a distinct count below 30.
TEST(TwoStations, SavingAtTheSameMomentTakeDifferentNumbers) {
    constexpr int each = 15;
    Plant plant(Backend::PostgreSQL);
    // As in tables that another program has made: no unique key comes to the rescue.
    for (const auto& [database, name] : {std::pair{&plant.shipping, "yejung"}, {&plant.sales, "K18A"}}) {
        // LIKE with INCLUDING DEFAULTS copies the columns and their defaults but no indexes, which
        // is how the unique keys are lost.
        database->execute(QString("CREATE TABLE plain (LIKE %1 INCLUDING DEFAULTS)").arg(name));
        database->execute(QString("DROP TABLE %1 CASCADE").arg(name));
        database->execute(QString("ALTER TABLE plain RENAME TO %1").arg(name));
    }
    Running running(plant);
    std::latch ready(2);
    const auto work = [&, folder = plant.folder().root()] {
        Station station(Role::Console, folder, plant.clock, running->user, running->printer);
        // A failure to connect is kept until after the latch. Returning before it would leave the
        // other thread waiting forever, since the latch opens only when both have arrived.
        const std::optional<Error> unconnected = failure_of([&] {
            station.nhnd.connect(station.source("shipping"));
            station.nhnd1.connect(station.source("sales"));
        });
        ready.arrive_and_wait();
        ASSERT_FALSE(unconnected);
        for (int count = 0; count < each; ++count)
            EXPECT_FALSE(failure_of([&] {
                store_new_plan(station, Row(yejung::table().structure));
                add_empty_order(station, 관수주문서());
            }));
    };
    std::thread other(work);
    work();
    // Joined before the counts are read and before the locals that the lambda holds by reference
    // go away.
    other.join();
    const Number count{"count", 4};
    EXPECT_EQ(plant.shipping.scalar(count, "SELECT COUNT(DISTINCT CODE) FROM yejung"), 2 * each);
    EXPECT_EQ(plant.sales.scalar(count, "SELECT COUNT(DISTINCT D18_ORDER) FROM K18A"), 2 * each);
}

} // namespace
} // namespace remicon
