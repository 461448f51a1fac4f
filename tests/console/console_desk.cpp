/*
 * Drives the console in tests as an operator would, by keys and typed text, and reads back queues,
 * tickets and plan totals. The constructor stores the plans, vehicles and mixes that the helpers
 * rely on, and start() opens a console on them. Answers to questions are registered before the key
 * that raises them, so their order within a helper matters.
 */
#include "console_desk.h"
#include "platform/text/codepage.h"

namespace remicon {

ConsoleDesk::ConsoleDesk(Backend backend) : plant(backend), panel(std::in_place, plant) {
    plant.shipping.execute(
        "INSERT INTO yejung (DATE, CODE, SCODE, SAHO, HCODE, HYUN, BCODE, BHAP, YE, JAN, SPC_TIME, STA_TIME, GOL, ORDER_NO) VALUES "
        "('2026-03-05', 1, '100001', '한울건설', '0001', 'SITE A', '1001', '25-024-15', 30, 30, '10', '', '부순골재', 'A1'), "
        "('2026-03-05', 2, '200001', '새솔시청', '0002', '새솔로', '2001', '25-021-12', 10, 10, '', '', '', ''), "
        "('2026-03-05', 3, '100002', '가람토건', '0003', '물류센터', '1001', '25-024-15', 4.25, 4.25, '', '1', '', '')");
    plant.shipping.execute(
        "INSERT INTO car (CNO, NAME, REM) VALUES ('1234', '김기사', ''), ('5678', '박기사', 'Y'), ('9012', '최기사', '')");
    plant.sales.execute("INSERT INTO vrel140 (D14_CODE, D14_NAME) VALUES ('1001', '25-024-15'), ('2001', '25-021-12'), "
                        "('9003', '  -1:3'), ('9005', '  -1:5')");
}

void ConsoleDesk::start() {
    // The old console is destroyed before the new one is built, so the two never work on the same
    // plant at once. The stored data stays.
    console.reset();
    console.emplace(plant);
}

void ConsoleDesk::enter_order(const QString& truck) {
    press(Qt::Key_F5);
    type(truck + "\n");
    dialogs.yes("1번 판넬로 생산지시를 전송 합니다.");
    // The question about printing is expected only while the unit is off; the dispatch question is
    // expected in both cases.
    if (!form()->dispatch().unit(1).on)
        dialogs.yes("송장을 인쇄 합니까?");
    press(Qt::Key_Return);
}

void ConsoleDesk::enter_ticket_only(const QString& print, const QString& truck, const QString& time) {
    press(Qt::Key_F5);
    // Two steps up from where F5 puts the focus lead to Text20. The checks on focus catch a
    // changed tab order before text lands in the wrong box.
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), "Text20");
    type(print + "\n0\n" + truck + "\n");
    EXPECT_EQ(focused(), "Text23");
    dialogs.yes("1번 판넬로 생산지시를 전송 합니다.");
    if (!form()->dispatch().unit(1).on)
        dialogs.yes("송장을 인쇄 합니까?");
    type(time + "\n");
    EXPECT_TRUE(dialogs.all_seen());
}

void ConsoleDesk::enter_second(const QString& plan, const QString& truck) {
    type_into(form(), "Text17", plan + "\n");
    type_into(form(), "Text30", truck + "\n");
    dialogs.yes("2번 판넬로 생산지시를 전송 합니다.");
    // With the second unit off, a notice must be acknowledged as well, after the print question.
    if (!form()->dispatch().unit(2).on)
        dialogs.yes("송장을 인쇄 합니까?").ok("여기는 2호기 인데...");
    press(Qt::Key_Return);
}

QStringList ConsoleDesk::queued(int unit) const {
    QStringList trucks;
    // Each line is column 0, a bar and column 5. Lines whose first column is 0 are skipped,
    // "3|1234" gives "1234", and "3|" with nothing after the bar gives "m".
    for (const QString& line : shown_rows(&form()->queue_list(unit), {0, 5}))
        if (!line.startsWith("0|"))
            trucks << (line.endsWith(u'|') ? "m" : line.section(u'|', 1));
    return trucks;
}

QStringList ConsoleDesk::tickets(const Fields& fields) {
    // The condition that is always true is there to carry the ORDER BY, which gives tests a fixed
    // sequence of tickets.
    return lines_of(plant.shipping.fetch(songjang::table(), "1 = 1 ORDER BY DATE, CONO"), fields);
}

QString ConsoleDesk::plan_totals(int code) {
    return lines_of(plant.shipping.fetch(yejung::table(), "CODE = ?", {Decimal(code)}),
                    {yejung::NUGE, yejung::CH, yejung::JAN})
        .join(u';');
}

void ConsoleDesk::expect_stored_or_named(int unit, int stored, int lost, int planned) {
    // Each stored load counts 6: with 2 stored of 30 planned, the totals read "2|12.00|18.00".
    EXPECT_EQ(plan_totals(1), QString("%1|%2.00|%3.00").arg(stored).arg(stored * 6).arg(planned - stored * 6));
    EXPECT_EQ(printed(plant).size(), stored);
    // Every lost load must be named in the day log. The text is converted first because the log is
    // searched in its code page.
    EXPECT_EQ(day_log(plant).count(to_codepage(u"송장 없음: 예정 1번, 차량 1234, 6.00㎥")), lost);
    form()->dispatch().unit(unit).queue.up_data(1);
}

} // namespace remicon
