#include "console_desk.h"
#include "platform/text/codepage.h"
#include "support/print_server.h"

#include <QLabel>

// Tickets on the default printer of a real print system that refuses jobs, is stopped or is not running.
namespace remicon {
namespace {

using L = QStringList;

class PrintSystem : public testing::Test {
protected:
    void SetUp() override { desk.plant.set_ini("devices", "printer", ""); }

    QLabel* notices() const { return find<QLabel>(desk.form(), "notices"); }
    /// The first batch of the next load is reported, and its ticket is issued.
    void load_starts(const QString& failure = {}) {
        if (!failure.isEmpty())
            desk.dialogs.error(failure);
        desk.panel->start_load();
        EXPECT_TRUE(wait_until([&] { return desk.dialogs.all_seen(); }));
    }
    /// Ticket number and status word, as the server has them.
    L statuses() { return desk.tickets({songjang::CONO, songjang::CHEK_CONT}); }
    /// Opens 전체송장 and reprints its first ticket, telling the failure if one is expected; returns the list's
    /// number and 구분 columns as the screen showed them before the reprint.
    L reprint_first(const QString& failure = {}) {
        L shown;
        desk.dialogs.form("sujung", [&](QWidget& screen) {
            auto* grid = find<Grid>(&screen, "Grid1");
            shown = shown_rows(grid, {0, 21});
            click_cell(grid, 0, 0);
            desk.dialogs.yes("재발행 하시겠습니까?");
            if (!failure.isEmpty())
                desk.dialogs.error(failure);
            press(Qt::Key_F3);
            click(find(&screen, "Command1"));
        });
        click(find(desk.form(), "Command7"));
        EXPECT_TRUE(desk.dialogs.all_seen());
        return shown;
    }

    PrintServer cups;
    ConsoleDesk desk;
};

constexpr char refused[] = "프린터 PDF이(가) 인쇄 작업을 받지 않고 있습니다: 작업 거부.";

TEST_F(PrintSystem, ATicketThatIsNotPrintedIsNamedThroughARestartUntilItIsPrintedAndOnlyThenMarkedReprinted) {
    cups.refuse();
    desk.dialogs.ok("송장을 기본 프린터로 인쇄할 수 없습니다.\n\n" + QString(refused));
    desk.start();
    EXPECT_TRUE(desk.dialogs.all_seen()) << "said at the start";
    for (const char* truck : {"34", "56", "901"})
        desk.enter_order(truck);

    load_starts(refused);
    EXPECT_EQ(notices()->text(), "송장 1번 인쇄실패: 전체송장에서 F3으로 재발행하세요.");
    EXPECT_THAT(desk.box("text27"), Says("송장 1번 인쇄실패"));
    EXPECT_THAT(day_log(desk.plant), Says(to_codepage(QString("송장 1번 인쇄실패: ") + refused)));
    cups.accept();
    load_starts();
    EXPECT_TRUE(wait_until([&] { return cups.printed().size() == 1; }));
    EXPECT_EQ(paper_of(cups.printed().value(0)), "595 x 420") << "A5 landscape, in points";
    EXPECT_EQ(notices()->text(), "송장 1번 인쇄실패: 전체송장에서 F3으로 재발행하세요.")
        << "the next ticket does not print this one";

    // The box's No ends the console at once; started again, it still names the ticket, and so does the list.
    desk.start();
    EXPECT_TRUE(desk.dialogs.all_seen()) << "a printer that takes jobs is not mentioned";
    EXPECT_TRUE(notices()->isVisible());
    EXPECT_EQ(notices()->text(), "송장 1번 인쇄실패: 전체송장에서 F3으로 재발행하세요.");
    cups.refuse();
    EXPECT_EQ(reprint_first(refused), (L{"1|미인쇄", "2|"}));
    EXPECT_EQ(statuses(), (L{"1|", "2|"})) << "a reprint that did not print is no reprint";
    EXPECT_EQ(day_log(desk.plant).count(to_codepage(u"송장 1번 인쇄실패")), 2);
    cups.accept();
    reprint_first();
    EXPECT_EQ(statuses(), (L{"1|재발", "2|"}));
    EXPECT_FALSE(notices()->isVisible());
    EXPECT_TRUE(wait_until([&] { return cups.printed().size() == 2; }));
    desk.start();
    EXPECT_FALSE(notices()->isVisible()) << "and it stays printed";
}

TEST_F(PrintSystem, AStoppedPrinterHoldsTheTicketAndTheMessageLineSaysSoAndAStoppedPrintSystemIsNamed) {
    desk.start();
    for (const char* truck : {"34", "56", "901"})
        desk.enter_order(truck);
    cups.pause();
    load_starts();
    EXPECT_THAT(desk.box("text27"), Says("1 호기 프린터 PDF이(가) 멈춰 있어 인쇄가 대기 중입니다"));
    EXPECT_THAT(notices()->text(), Says("프린터 PDF이(가) 멈춰 있어 인쇄가 대기 중입니다"))
        << "the panel's next report overwrites the message line, and the tickets would pile up unseen";
    desk.panel->report(TestPanel::status(2, 3, '1'));
    EXPECT_THAT(notices()->text(), Says("멈춰 있어"));
    EXPECT_EQ(cups.waiting(), 1);
    EXPECT_EQ(cups.printed(), L{});
    cups.resume();
    EXPECT_TRUE(wait_until([&] { return cups.printed().size() == 1; }));
    load_starts();
    EXPECT_FALSE(notices()->isVisible()) << "a print that finds the printer going settles it";
    EXPECT_TRUE(wait_until([&] { return cups.printed().size() == 2; }));

    cups.stop();
    load_starts("인쇄 시스템(CUPS)이 돌고 있지 않습니다");
    EXPECT_EQ(notices()->text(), "송장 3번 인쇄실패: 전체송장에서 F3으로 재발행하세요.");
    EXPECT_EQ(desk.tickets().size(), 3) << "stored all the same";

    // Started where there is no print system, the console says so once, and not again at the first load.
    desk.dialogs.ok("인쇄 시스템(CUPS)이 돌고 있지 않습니다");
    desk.start();
    EXPECT_TRUE(desk.dialogs.all_seen());
    cups.start();
    cups.remove_printer();
    desk.dialogs.ok("기본 프린터가 없습니다.");
    desk.start();
    EXPECT_TRUE(desk.dialogs.all_seen());
}

} // namespace
} // namespace remicon
