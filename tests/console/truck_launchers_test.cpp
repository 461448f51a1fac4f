/*
 * Covers the console's use of the separate truck database and the forms that open without blocking
 * it. The fixture gives truck 1234 one CarWork row, which day_row reads back as a single line
 * after each step. The tests go through a missing database, tickets issued with the connection
 * closed and then open, and modeless forms that keep the console disabled until they are closed.
 */
#include "console_desk.h"
#include "schema/truck.h"

namespace remicon {
namespace {

class TruckLaunchers : public testing::Test, public ConsoleDesk {
protected:
    TruckLaunchers() {
        plant.truck.execute("INSERT INTO CarWork (plandate, carno, carstatus) VALUES ('2026-03-05', '1234', '10')");
    }

    QString day_row() {
        using namespace car_work;
        return line_of(plant.truck.fetch(table()).at(0), {carstatus, standbyorder, invoiceno, invoicetime, daytotal});
    }
    void close_modeless(const QString& name, const QString& button) {
        EXPECT_FALSE(form()->isEnabled());
        click(find(find(&console->window(), name), button));
        EXPECT_TRUE(form()->isEnabled());
        // Qt holds back deleteLater until control returns to an event loop. Sending those events
        // here destroys the closed form at once, so that a later search by the same name cannot
        // find the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(TruckLaunchers, AnUnreachableTruckDatabaseLeavesTheConsoleWorking) {
    plant.set_ini("database", "truck", "sqlite:nowhere.db");
    start();
    dialogs.error("차량 서버에 연결할 수 없습니다");
    click(find(form(), "Command15"));
    EXPECT_TRUE(form()->isEnabled());

    // With the source restored, the same button works without a restart of the console, and the
    // connection is closed again once the screen is left.
    plant.set_ini("database", "truck", plant.source("truck"));
    dialogs.form("가탕현황", [](QWidget& screen) { click(find(&screen, "Command1")); });
    click(find(form(), "Command15"));
    EXPECT_FALSE(station().nhndtruck.is_connected());
}

TEST_F(TruckLaunchers, Unit2CountsItsTicketsOnlyOverAnOpenConnectionAndMarksItsWaterTrips) {
    start();
    find(form(), "unit2")->show();
    form()->dispatch().unit(2).on = false;
    const auto issue = [&] {
        type_into(form(), "Text17", "1\n");
        type_into(form(), "Text30", "34\n");
        dialogs.yes("2번 판넬로").yes("송장을 인쇄 합니까?").ok("여기는 2호기");
        press(Qt::Key_Return);
    };
    issue();
    // The ticket was issued over a closed connection, so the row still has its starting values.
    EXPECT_EQ(day_row(), "10|0|0||0");
    station().nhndtruck.connect(station().source("truck"));
    issue();
    // Two tickets have been issued by now, but the day's total is 1: the first is not made up for
    // later.
    EXPECT_EQ(day_row(), "20|0|0|09:40:00|1");
    dialogs.yes("물차로").ok("등록하였습니다.");
    click(find(form(), "cmd물차2"));
    // The water trip changes the order, the invoice number and the time, while the status 20 and
    // the total of 1 stay.
    EXPECT_EQ(day_row(), "20|990|1|09:30:00|1");
}

TEST_F(TruckLaunchers, TheHiddenButtonsAndTheKeyMOpenTheirFormsWithoutWaiting) {
    start();
    const auto hidden = [&](const QString& name) {
        auto* button = find<Button>(form(), name);
        EXPECT_TRUE(button->isHidden());
        return button;
    };
    // The button's own click() is called because a hidden widget cannot be reached with the mouse.
    hidden("Command4")->click();
    close_modeless("o_chul1", "Command2");
    hidden("Command6")->click();
    close_modeless("o_chul", "Command4");

    dialogs.form("sujung", [](QWidget& screen) {
        QWidget *reprint = find(&screen, "Command3"), *quit = find(&screen, "Command1");
        QTest::keyClick(reprint, 'm');
        EXPECT_TRUE(screen.findChildren<QDialog*>("o_chul").isEmpty());
        // A small m opens nothing, and a second M must not open another form beside the first.
        QTest::keyClicks(reprint, "MM");
        EXPECT_EQ(screen.findChildren<QDialog*>("o_chul").size(), 1);
        click(quit);
    });
    click(find(form(), "Command7"));
    // The o_chul opened from sujung stays after sujung is quit, and the console is disabled until
    // it is closed too.
    close_modeless("o_chul", "Command4");
}

} // namespace
} // namespace remicon
