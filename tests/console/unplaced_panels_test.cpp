/*
 * Exercises the move panel and the order entry panel, which the fixture creates itself and places
 * on the console's form. Both work on the same dispatch queues as the console, and a request to
 * edit in the move panel is passed on to the entry panel. The tests type into the panels as a
 * dispatcher would and then compare the queues, tickets, server rows and message line. Refused
 * orders must leave the queues empty.
 */
#include "console/ui/move_panel.h"
#include "console/ui/order_entry_panel.h"
#include "console_desk.h"

namespace remicon {
namespace {

using L = QStringList;

/// The console as a host of the two panels that it does not place.
class UnplacedPanels : public testing::Test, public ConsoleDesk {
protected:
    void start_with_panels() {
        start();
        moves = new MovePanel(station(), form()->dispatch());
        entry = new OrderEntryPanel(station(), form()->dispatch(), *find<VehiclePanel>(form(), "car_review1"));
        for (QWidget* each : std::initializer_list<QWidget*>{moves, entry}) {
            // Qt's parent takes ownership here, so the fixture's raw pointers are not deleted by
            // hand and must not be used after the form is gone.
            each->setParent(form());
            each->setGeometry({QPoint(20, 130), each->sizeHint()});
        }
        // The entry panel is passed along with the handler that calls it; without this link the
        // edit command of the move panel would open nothing.
        moves->edit_wanted.on(entry, [this](Unit& unit, OrderId order) { entry->open_edit(unit, order); });
    }
    // Queues one order of plan 1 with volume 6 per character, the character serving as truck
    // number, so that a queue reads back as a word.
    void fill(int unit, const QString& trucks) {
        Queue& queue = form()->dispatch().unit(unit).queue;
        for (const QChar truck : trucks)
            queue.add(queue.blank().set(ch_ip::code, 1).set(ch_ip::cno, truck).set(ch_ip::lube, 6));
    }
    // Places are numbered through both units: 1 to 10 are unit 1 and 11 to 20 are unit 2, so 12 is
    // slot 2 of unit 2.
    void move(int from, int to) {
        moves->open_for({from});
        type(QString::number(to));
        press(Qt::Key_Right);
        press(Qt::Key_Return);
    }
    QString both() { return queued(1).join("") + "/" + queued(2).join(""); }

    MovePanel* moves = nullptr;
    OrderEntryPanel* entry = nullptr;
};

TEST_F(UnplacedPanels, OrdersMoveWithTheirFlagsAndNeverOverwriteAnother) {
    start_with_panels();
    fill(1, "ABC");
    fill(2, "XY");
    Queue &first = form()->dispatch().unit(1).queue, &second = form()->dispatch().unit(2).queue;
    // Marks B as issued. B later goes to unit 2, where the mark has to be found again.
    first.update(first.id_at(2), [](Row& slot) { slot.set(ch_ip::s_prt, 1); });
    move(3, 1);
    EXPECT_EQ(both(), "CAB/XY");
    // Takes C from the front to slot 3, which gives ABC, so the next move picks up B.
    move(1, 3);
    move(2, 12);
    EXPECT_EQ(both(), "AC/XBY");
    EXPECT_TRUE(Queue::is_issued(second.slot(2)));
    EXPECT_EQ((L{focused(), panel->unread()}), (L{"grid3", ""}));

    // With X, B and Y this makes ten orders. The first move to 11 still puts A in front of them;
    // the second finds no room, and C stays on unit 1.
    fill(2, "1234567");
    move(1, 11);
    dialogs.ok("2호기에 빈 자리가 없습니다.").ok("1번부터 20번");
    move(1, 11);
    moves->open_for({21});
    // 13 is slot 3 of unit 2, where B now stands behind A and X. Left and Return then ask to
    // delete it.
    moves->open_for({13});
    save_picture(moves, "b_change");
    press(Qt::Key_Left);
    dialogs.yes("2호기 3 번 생산 자료를 삭제합니까?");
    press(Qt::Key_Return);
    EXPECT_EQ(both(), "C/AXY1234567");
}

TEST_F(UnplacedPanels, AnOrderWithMortarIsTypedSentCopiedAndTicketedOnce) {
    start_with_panels();
    entry->open_new();
    type("78\n3\n\n3\n0.5\n");
    EXPECT_EQ((L{shown(entry, "Text61"), shown(entry, "Text10"), shown(entry, "Text67")}),
              (L{"박기사", "9-003", "3.75"}));
    save_picture(entry, "chul_input");
    // The first attempt to send is stopped by this box; the order goes through only after Check2
    // is clicked.
    dialogs.ok("출하 지원구분 체크해주세요");
    click(find(entry, "Command2"));
    click(find(entry, "Check2"));
    dialogs.yes("송장을 인쇄 합니까?");
    type_into(entry, "Text70", "3\n\n");

    // The slice ends in 375 and 5678: the 3.75 shown in Text67, in hundredths, and the truck's
    // full number.
    EXPECT_EQ(panel->frame().mid(11, 13), "1001003755678");
    EXPECT_EQ(queued(), (L{"5678", "m"}));
    panel->start_load();
    // The order takes two slots but yields one ticket, whose 4.25 is 3.75 plus the 0.5 of mortar.
    EXPECT_EQ(tickets({songjang::LUBE, songjang::BNO, songjang::MOLTAL}), L{"4.25|3|3"});
    EXPECT_EQ(lines_of(plant.shipping.fetch(server_queue::table(1)),
                       {server_queue::CODE, server_queue::SLMP, server_queue::t_bhap}),
              L{"3|1|25-024-15"});
}

TEST_F(UnplacedPanels, AnEvenDigitOrdersOnUnit2AndItsResultReachesTheMessageLine) {
    start_with_panels();
    entry->open_new(2);
    dialogs.yes("송장을 인쇄 합니까?").ok("여기는 2호기");
    type("7777\n1\n+");
    EXPECT_EQ(tickets({songjang::CNO, songjang::BNO}), L{"7777|2"});
    EXPECT_EQ((L{shown(entry, "Text24"), box("text27")}), (L{"11", "2 호기 송장인쇄"}));
}

TEST_F(UnplacedPanels, AnEditRewritesItsSlotAlsoWhenTheServerCopyFails) {
    start_with_panels();
    fill(1, "AB");
    moves->open_for({1});
    dialogs.yes("1호기 1 번 생산 자료를 수정합니까?");
    moves->_exe("_command4");
    EXPECT_EQ(shown(entry, "Text22"), "1호기 수정지시");
    // The fault lasts to the end of the test. The local slot must be rewritten although the copy
    // to the server is refused, and B behind it must keep its place.
    const FailingStatement fault(station().nhnd, 1, "ch_ip1");
    dialogs.error("서버가 거절").no("송장을 인쇄 합니까?");
    type("7777\n2\n+");
    EXPECT_EQ(queued(), (L{"7777", "B"}));
    EXPECT_EQ((L{box("text27"), focused()}), (L{"1 호기 송장인쇄안함!", "grid3"}));
}

TEST_F(UnplacedPanels, AnOrderWithoutAPlanOrWithNothingToShipIsRefused) {
    // Plan 2 is made fully shipped, so that choosing it leads to the warning about a remainder of
    // 0.00 and then to the refusal of a zero volume.
    plant.shipping.execute("UPDATE yejung SET CH = YE, JAN = 0 WHERE CODE = 2");
    start_with_panels();
    entry->open_new();
    dialogs.ok("예정 번호가 없습니다. 출하할 예정을 고른 뒤 입력하세요.");
    // The empty second line leaves out the plan number, which brings up the first box.
    type("34\n\n1001+");
    entry->open_new();
    dialogs.ok("잔량을 확인해주세요 (  0.00 )").ok("인쇄량과 생산량이 모두 0 입니다.");
    type("34\n2\n+");
    EXPECT_TRUE(dialogs.all_seen());
    EXPECT_EQ((L{queued().join(u','), panel->unread()}), (L{"", ""}));
    EXPECT_EQ(plant.shipping.fetch(server_queue::table(1)).size(), 0);
}

TEST_F(UnplacedPanels, ACancelledOrMissingCustomerOrderStopsItsPlan) {
    plant.shipping.execute("UPDATE yejung SET SCODE = '100085', HCODE = '0898', JAN = -1 WHERE CODE = 1");
    plant.shipping.execute("INSERT INTO delivery (deli_ymd, deli_seq, gubun) VALUES ('2026-03-05', 4, '2')");
    start_with_panels();
    entry->open_new();
    dialogs.ok("잔량을 확인해주세요 ( -1.00 )").ok("주문가 없습니다.").ok("취소된 주문 정보입니다.");
    type("34\n1\n+");
    // No pending order is set at the first plus, so the order counts as missing. Number 4 then
    // points to the delivery row inserted above with gubun 2, which is reported as cancelled.
    station().pending_order.ii_seq = 4;
    type("+");
    focus(find(entry, "Text70"));
    press(Qt::Key_Delete);
    EXPECT_EQ(box("text27"), "등록작업 취소");
    EXPECT_EQ(queued(), L{});
}

} // namespace
} // namespace remicon
