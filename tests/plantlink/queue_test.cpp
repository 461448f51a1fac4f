/*
 * Tests the file of waiting production orders and the byte frames that are sent to the two plant
 * units. Orders are added, rewritten and moved up through Queue, and the file is then read afresh
 * to see each slot. The frame tests build rows from the same queue and compare them with literal
 * bytes, so field widths, padding and code page all count. The last test writes slots from a plan.
 */
#include "plantlink/frames.h"
#include "plantlink/plan_slot.h"
#include "platform/text/codepage.h"
#include "support/desk.h"
#include "support/plant.h"

namespace remicon {
namespace {

using namespace ch_ip;

class Queues : public testing::Test {
protected:
    Row order(const QString& truck, Decimal mortar = 0) {
        Row row =
            queue.blank().set(code, 7).set(cno, truck).set(bcode, "1234").set(t_bcode, "1234").set(hyun, "SITE A");
        return row.set(lube, 6).set(s_lube, 6).set(mollube, mortar).set(m_bcode, "9001");
    }
    /// As the file has it: each occupied slot's truck, or "m" for mortar.
    QString on_disk() {
        // Opened anew for each call, so the text shows what has reached the file and not what
        // queue holds in memory.
        const LocalTable file(station->ch_ip1.path());
        EXPECT_EQ(file.size(), 12);
        QString text;
        for (const Row& slot : file.rows())
            text += Queue::is_free(slot) ? "." : slot[cno].isEmpty() ? "m" : slot[cno];
        return text;
    }

    Dialogs dialogs;
    Plant plant;
    Running<> station{plant};
    Queue queue{station->ch_ip1};
};

// Ten orders are the limit, though the file has twelve slots: K is refused while slot 12 is free.
// Slots count from 1, so up_data(2) removes B and moves the rest up, while 0 and the free slot 12
// change nothing. The waiting sums are 10 × 6 = 60, and 60.50 with the mortar.
TEST_F(Queues, TakesTenOrdersAndMovesUpWithItsFlags) {
    for (const QChar truck : QString("ABCDEFGHI"))
        queue.add(order(truck));
    const OrderId last = queue.add(order("J", 0.5_m3)).value();
    EXPECT_FALSE(queue.add(order("K")));
    EXPECT_EQ(on_disk(), "ABCDEFGHIJm.");
    EXPECT_EQ(bp생산대기계산(queue, Queue(station->ch_ip2), 7).text(), "     60.00     60.50");

    queue.update(queue.id_at(3), [](Row& slot) { slot.set(s_prt, 1); });
    queue.up_data(2);
    queue.up_data(0);
    queue.up_data(12);
    EXPECT_EQ(on_disk(), "ACDEFGHIJm..");
    EXPECT_EQ(queue.slot_of(last), 9);
    // The flag was set on C in slot 3 and must have moved with it to slot 2.
    EXPECT_TRUE(Queue::is_issued(Queue(station->ch_ip1).slot(2)));
}

TEST_F(Queues, AnEditKeepsItsMortarSlotInStepAndOverwritesNoOrder) {
    const OrderId first = queue.add(order("A")).value();
    queue.add(order("B"));
    // The first rewrite pushes B down to make room for the mortar slot; the second finds that slot
    // and changes it instead of adding another.
    EXPECT_EQ(queue.rewrite(first, order("X", 1)), Queue::Rewrite::Done);
    EXPECT_EQ(queue.rewrite(first, order("X", 2)), Queue::Rewrite::Done);
    EXPECT_EQ(on_disk(), "XmB.........");
    EXPECT_EQ(line_of(queue.slot(2), {bcode, lube, s_lube, mollube}), "9001|2.00|0.00|0.00");
    queue.rewrite(first, order("Y"));
    // Plain orders fill the queue up to slot 9. The next one brings mortar and takes slots 10 and
    // 11, after which add() refuses and the loop ends.
    while (queue.add(order("C", Queue::is_free(queue.slot(9)) ? 0 : 1))) {
    }
    EXPECT_EQ(queue.rewrite(first, order("Z", 1)), Queue::Rewrite::NoRoomForMortar);
    EXPECT_EQ(on_disk(), "YBCCCCCCCCm.");
    queue.up_data(1);
    EXPECT_EQ(queue.rewrite(first, order("Z")), Queue::Rewrite::Gone);
}

TEST_F(Queues, Unit1FramesAreExactToTheByte) {
    const QByteArray free_row = QByteArray(19, '0') + "   0" + QByteArray(18, ' ') + "00";
    // 1445 is the hexadecimal sum of the bytes from 02 to 03: three free rows of 1728 make 5184,
    // plus 2 and 3 gives 5189. The literal is split after \x03 because a hex escape would
    // otherwise swallow the digits that follow.
    EXPECT_EQ(bp1_order_frame(bpdata_put(queue)), "\x02" + free_row.repeated(3) +
                                                      "\x03"
                                                      "1445\x04");
    queue.add(order("1234").set(bcode, "1-234"));
    EXPECT_EQ(bp1_order_frame(bpdata_put(queue)), "\x02"
                                                  "00000000011234006001234SITE A            00" +
                                                      free_row.repeated(2) +
                                                      "\x03"
                                                      "1566\x04");

    // The 03 inside the name becomes a space, or it would end the frame early. The name field has
    // 18 bytes: 17 are used up to B, so the two-byte 아 is dropped and a space fills the place.
    queue.add(order("12", 0.5_m3).set(bcode, "7").set(hyun, "A\x03가나다라마바사B아"));
    EXPECT_EQ(bpdata_put(queue).mid(1), (QByteArrayList{to_codepage(u"000000000200070060012  A 가나다라마바사B 00"),
                                                        to_codepage(u"0000000003900100050    A 가나다라마바사B 00")}));
    EXPECT_EQ(bp1_command_frame({"a", "b", "c"}), "\x02"
                                                  "80 a b c\x03");
    EXPECT_EQ(bp_link_frame(false).toHex(), "02383203");
    EXPECT_EQ((QByteArrayList{dectohex(255), dectohex(256), dectohex(255, 4)}), (QByteArrayList{"FF", "100", "00FF"}));
    // FF + 43 is 142 in hexadecimal, and the low byte 42 is the letter B.
    EXPECT_EQ(cal_bcc("\xFF\x43"), 'B');
}

TEST_F(Queues, Unit2FramesAreExactToTheByte) {
    const QByteArray free_row = "00000.000000" + QByteArray(40, ' ');
    EXPECT_EQ(bp2_order_frame(bpdata2_put(queue)), "\x02" + free_row + "0000000000 " + free_row + free_row + "000\x03");

    // Names are cut at 20 bytes, and a Korean letter that the cut would halve is left out.
    queue.add(order("12").set(saho, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123").set(hyun, "A가나다라마바사아자차카"));
    queue.add(order("5").set(t_bcode, " 7").set(lube, 9.99_m3).set(saho, " 한울 ").set(hyun, {}));
    // A row begins with mix, quantity and truck in four places each: 1234, 6.00, 0012. Blanks
    // around a name are removed before it is padded to 20 bytes.
    EXPECT_EQ(bpdata2_put(queue).first(2),
              (QByteArrayList{to_codepage(u"12346.000012ABCDEFGHIJKLMNOPQRSTA가나다라마바사아자 "),
                              to_codepage(QString("00079.990005한울") + QString(36, u' '))}));
    EXPECT_EQ(bp2_order_frame(bpdata2_put(queue)).size(), 172);

    // 9.99 is the largest quantity that fits four places. 10.00 needs five and must raise an
    // error, not shift the rest of the row.
    queue.add(order("9").set(lube, 10));
    EXPECT_THAT(failure_of([&] { bpdata2_put(queue); }).value().message(), Says("10.00"));
}

TEST_F(Queues, ThePlanRowWriterFillsASlotAndItsMortar) {
    Row plan(yejung::table().structure);
    plan.set(yejung::CODE, 3)
        .set(yejung::SCODE, "200001")
        .set(yejung::HYUN, "가나다라마바")
        .set(yejung::BHAP, "25-024-12");
    // The plan has nothing left. A government customer is refused outright; another is asked
    // about, and the answer no also leaves the queue empty.
    dialogs.ok("관수 예정 초과 입니다. 더이상 출하 안됨니다.").no("예정 초과 입니다, 계속 출하 하시겠습니까?");
    chul_ip(station->user, queue, plan);
    chul_ip(station->user, queue, plan.set(yejung::SCODE, "100001"));
    EXPECT_EQ(on_disk(), "............");

    queue.update(queue.id_at(1), [](Row& slot) { slot.set(mollube, 0.5_m3).set(m_bcode, "9001"); });
    // The mortar already set in the slot is taken off the quantity: 4.5 - 0.5 = 4.00. set()
    // changes plan itself, so the checks below compare with these values and copy the row before
    // they alter it.
    chul_ip(station->user, queue, plan.set(yejung::JAN, 4.5_m3).set(yejung::HONHWA, "고성능감수제"));
    EXPECT_EQ(line_of(queue.slot(1), {code, t_type, lube}), "3|25-024-12고성능감|4.00");
    EXPECT_EQ(line_of(queue.slot(2), {hyun, t_bcode}), "가나다라마(몰탈추가)|9001");
    // Its ticket states the plan's mix, for as long as the plan has the mix that the slot was written with.
    EXPECT_TRUE(Queue::is_queued_for(queue.slot(1), plan));
    EXPECT_FALSE(Queue::is_queued_for(queue.slot(1), Row(plan).set(yejung::BHAP, "25-030-15")));
    EXPECT_FALSE(Queue::is_queued_for(queue.slot(1), Row(plan).set(yejung::HONHWA, "AE제")));
}

} // namespace
} // namespace remicon
