/*
 * Runs the office's status screen over a small day of plans and tickets and compares grids, totals
 * and messages with figures worked out by hand. Tests change the shipping database directly or
 * through a console, then raise a tick or click the refresh to see what the screen reads again.
 * The outage tests stop the server or silence a relay in front of it. Expected dialogs are queued
 * before the action that raises them, and while station().work is set the periodic refresh leaves
 * the plans alone.
 */
#include "console/ui/console_form.h"
#include "office_desk.h"
#include "support/own_server.h"
#include "support/panel.h"
#include "support/relay.h"

#include <QElapsedTimer>

namespace remicon {
namespace {

using Column = OfficePlanGrid::Column;

class Office : public testing::Test, public OfficeDesk {};

class OfficeData : public OnBothDatabases, public OfficeDesk {
protected:
    OfficeData() : OfficeDesk(GetParam()) {}
};
ON_BOTH_DATABASES(OfficeData);

TEST_P(OfficeData, ShowsTheDayAndMovesBetweenDays) {
    start();
    // Planned 30 + 10 + 20 = 60. Shipped 6 + 5 + 1.5 = 12.5, which leaves 47.5 and makes 20.83 %.
    // The deleted ticket counts for nothing; the 탕수 ticket adds a trip but no volume, hence 4
    // trips.
    EXPECT_EQ(totals(), "60.00|12.50|47.50|20.83|4");
    EXPECT_EQ(boxes(form(), {"text13", "text14", "text21", "text15", "text16"}),
              (L{"7.50㎥", "5.00㎥", "12.50㎥", "2회", "2회"}));
    // Telephone and remark are joined by a comma that stays when the remark is empty and goes when
    // there is no telephone.
    EXPECT_EQ(shown_rows(grid("grid3"), {0, Column::Remarks}), (L{"1|555-1, 완료", "2|555-2, ", "7|완료"}));
    EXPECT_EQ(shown_rows(grid("grid1"), {4, 5, 6, 9}), (L{"5.00|0810|5678(박기사)|수정", "6.00|0830|1234(김기사)|"}));
    click_cell(grid("grid3"), 1, Column::Customer);
    EXPECT_EQ(shown_rows(grid("grid1"), {0, 4}), L{"2|1.50"});

    click(find(form(), "Command8"));
    EXPECT_EQ(shown(form(), "txtWorkDate"), "2026.03.04 자료 보기");
    // Shipping 9 of 8 m³ is shown as it is: -1 remaining and 112.5 %, with no clamping at 0 or
    // 100.
    EXPECT_EQ(totals(), "8.00|9.00|-1.00|112.50|1");
    // The ticket names no unit, and its 9 m³ go to the box that held unit 2's volume.
    EXPECT_EQ(shown(form(), "text14"), "9.00㎥");
    EXPECT_EQ(focused(), "grid3");
    // 30 February is no date, so the working day stays at 4 March. A valid day without plans,
    // tried next, gives a rate of 0.00 rather than a division by zero.
    type_into(form(), "txtWorkDate", "20260230\n");
    EXPECT_EQ(station().yydate, QDate(2026, 3, 4));
    type_into(form(), "txtWorkDate", "20260301\n");
    EXPECT_EQ(totals(), "0.00|0.00|0.00|0.00|0");
    EXPECT_EQ(shown_rows(grid("grid1")), L{});
}

TEST_P(OfficeData, FollowsAConsoleOnTheSameDatabase) {
    start();
    TestPanel panel(plant);
    Running<ConsoleForm> console(plant);
    press(Qt::Key_F5);
    dialogs.yes("1번 판넬로 생산지시를 전송 합니다.");
    type("9012\n\n");
    panel.start_load();
    EXPECT_EQ(totals(), "60.00|12.50|47.50|20.83|4");

    click_cell(grid("grid3"), 0, Column::Site); // Re-reads the tickets, which must not hide the new one from the tick.
    tick();
    // The console's ticket adds 6 m³: 12.5 + 6 = 18.5, and 18.5 / 60 = 30.83 %. Plan 1 itself goes
    // from 11 to 17.
    EXPECT_EQ(totals(), "60.00|18.50|41.50|30.83|5");
    EXPECT_EQ(shown_rows(grid("grid3"), {10}).first(), "17.00");
    EXPECT_EQ(shown_rows(grid("grid1"), {6}).last(), "9012(최기사)");
    EXPECT_THAT(shown_rows(grid("grid2"), {0, 2}), testing::Contains("9012|1"));

    plant.shipping.execute("UPDATE songjang SET CHEK = 1 WHERE CONO = 2");
    click_cell(grid("grid3"), 0, Column::Customer);
    EXPECT_EQ(shown_rows(grid("grid1")).size(), 2) << "a move lists the plan's tickets as the server holds them";
    plant.shipping.execute("UPDATE songjang SET CHEK = 0 WHERE CONO = 2");
    click_cell(grid("grid3"), 0, Column::Site);
    EXPECT_EQ(shown_rows(grid("grid1")).size(), 3);
    plant.shipping.execute("UPDATE songjang SET CHEK = 1 WHERE CONO = 2");
    tick();
    EXPECT_EQ(shown_rows(grid("grid1")).size(), 2);
    // The tick has dropped the deleted ticket from the list but left the totals alone. The refresh
    // button works them out afresh: 18.5 - 5 = 13.5, or 22.50 %.
    EXPECT_EQ(totals(), "60.00|18.50|41.50|30.83|5") << "no new ticket number";
    click(find(form(), "cmdRefresh"));
    EXPECT_EQ(totals(), "60.00|13.50|46.50|22.50|4");
}

TEST_P(OfficeData, ChangesStatesAndDeletesOnlyUnshippedPlans) {
    start();
    click_cell(grid("grid3"), 0, Column::State);
    focus(grid("grid3"));
    type("2");
    tick();
    EXPECT_EQ(plant.shipping.fetch(yejung::table(), "STA_TIME = '2'").size(), 0) << "still being typed";
    press(Qt::Key_Return);
    EXPECT_EQ(plant.shipping.fetch(yejung::table(), "STA_TIME = '2'").size(), 1);
    // A plan in state 2 moves to the end, so row 1 is plan 7 from here on.
    EXPECT_EQ(shown_rows(grid("grid3"), {0, Column::State}), (L{"2|", "7|", "1|2"}));

    QWidget* remove = find(find(form(), "plans_title")->parent(), "Command1");
    const auto set_shipped = [&](Decimal volume) {
        plant.shipping.execute("UPDATE yejung SET CH = ? WHERE CODE = 7", {volume});
    };
    dialogs.ok("출하량이 있는 것은 삭제 안됩니다.");
    click(remove);
    click_cell(grid("grid3"), 1, Column::Customer);
    dialogs.no("예정( 7)을 삭제합니까?\n\n예정 번호를");
    click(remove);
    // The volume is written while the question is still open. Saying yes is therefore not enough:
    // the shipped volume is checked again before the delete, and the plan stays.
    dialogs.yes("예정( 7)", [&](QMessageBox&) { set_shipped(0.01_m3); }).ok("삭제 안됩니다.");
    click(remove);
    set_shipped(0);
    dialogs.yes("예정( 7)");
    click(remove);
    EXPECT_EQ(shown_rows(grid("grid3"), {0}), (L{"2", "1"}));
    EXPECT_EQ(shown_rows(grid("grid1"), {0}), L{"2"});
    EXPECT_EQ(shown(form(), "text5"), "예정( 7)을 삭제 했습니다.");
    EXPECT_EQ(totals(), "40.00|12.50|27.50|31.25|4");
}

TEST_F(Office, GesturesOnThePlanGrid) {
    start();
    Grid* plans = grid("grid3");
    focus(plans);
    press(Qt::Key_Return);
    EXPECT_EQ(shown(form(), "text5"), "한울건설(100001)");
    press(Qt::Key_Return);
    EXPECT_EQ(shown(form(), "text5"), "아파트(0001)");
    click_cell(plans, 0, Column::Km);
    EXPECT_EQ(shown(form(), "text5"), "한울건설-(100001  Tel :) 아파트-(0001)");
    click_cell(plans, 0, Column::Km, Click::Double);
    EXPECT_EQ(shown(form(), "text5"), "0");
    EXPECT_EQ(plant.clock.paused, std::chrono::seconds(3));

    // Plan 7 has shipped nothing, and no window is queued for this click; the one queued next
    // belongs to row 0, plan 1, which has tickets.
    click_cell(plans, 2, Column::Km, Click::Right);
    dialogs.form("car_disp", [](QWidget& list) { static_cast<QDialog&>(list).accept(); });
    click_cell(plans, 0, Column::Km, Click::Right);
    dialogs.form("bhap", [](QWidget&) { press(Qt::Key_Escape); });
    click_header(plans, Column::Mix, Click::Double);
    dialogs.ok("Number of Drives : 1").ok("DriveType");
    click(find(find(form(), "shipper"), "Text20"), Click::Right);

    L written;
    station().nhnd.about_to_run.on(form(), [&](const QString& sql) {
        if (sql.contains("UPDATE", Qt::CaseInsensitive))
            written << sql;
    });
    // The list is not emptied between rows, so 1 at row 2 means that row 0 wrote nothing. Row 0
    // shows a telephone before its remark, row 2 the remark alone.
    for (const int row : {0, 2}) {
        click_cell(plans, row, Column::Remarks);
        click_cell(plans, row, Column::Customer);
        EXPECT_EQ(written.size(), row == 2 ? 1 : 0);
    }
}

TEST_F(Office, TheRefreshRestsDuringPlanWorkAndScreens) {
    start();
    const auto look_at_reports = [&] {
        dialogs.form("rview_name", [&](QWidget& screen) {
            EXPECT_TRUE(station().work);
            EXPECT_FALSE(find<Timer>(form(), "tmrCompany")->isActive());
            static_cast<QDialog&>(screen).accept();
        });
        choose(" 일보출력");
    };
    look_at_reports();
    choose(" 돌아가기");
    EXPECT_FALSE(station().work);
    EXPECT_TRUE(find<Timer>(form(), "tmrCompany")->isActive());

    click(find(form(), "check4"));
    EXPECT_EQ(boxes(form(), {"txtWorkDate", "text17"}), (L{"2026.03.05 예정작업중", "8"}));
    EXPECT_THAT(shown(form(), "text5"), Says("예정 작업이 끝나면"));
    look_at_reports();
    plant.shipping.execute("DELETE FROM yejung WHERE CODE = 7");
    // Coming back from the reports must not end the plan work: were work cleared there, this tick
    // would take plan 7 off the grid.
    tick();
    EXPECT_EQ(shown_rows(grid("grid3")).size(), 3);
    EXPECT_TRUE(grid("grid3")->isColumnHidden(Column::Aggregate));
    click(find(form(), "cmdRefresh"));
    EXPECT_EQ(shown_rows(grid("grid3")).size(), 2);
    // The codes, the names, the aggregate and the cement, as wide as the table says; 0 is hidden.
    const auto widths = [&] {
        QList<int> pixels;
        for (const int column : {1, 2, 3, 4, 7, 8})
            pixels << (grid("grid3")->isColumnHidden(column) ? 0 : grid("grid3")->columnWidth(column));
        return pixels;
    };
    // The wide layout arrives with the refresh, not with the check box; ending the work below
    // restores the narrow one at once.
    EXPECT_EQ(widths(), (QList<int>{50, 100, 45, 100, 20, 20}));

    click(find(form(), "check4"));
    EXPECT_EQ(boxes(form(), {"txtWorkDate", "text5"}), (L{"2026.03.05 자료보기", "예정 작업이 끝났습니다."}));
    EXPECT_FALSE(station().work);
    EXPECT_EQ(widths(), (QList<int>{0, 150, 0, 150, 0, 0}));

    for (const auto& [item, name] : {std::pair{" 송장발행", "zepo_song"}, {" 송장관리", "sujung"}}) {
        dialogs.form(name, [&](QWidget& screen) {
            EXPECT_TRUE(station().work && station().modes.is_issuing());
            static_cast<QDialog&>(screen).accept();
        });
        choose(item);
        EXPECT_FALSE(station().work || station().modes.is_issuing());
    }
}

/// Made before the office's plant, which is then made on it.
struct OnItsOwnServer {
    OwnServer server;
};

// Bases are built from left to right and destroyed in reverse, so the server is there before the
// desk's constructor inserts its rows and until the desk is gone.
class StoppedServer : public testing::Test, public OnItsOwnServer, public OfficeDesk {
protected:
    StoppedServer() : OfficeDesk(Backend::PostgreSQL) {}
};

TEST_F(StoppedServer, IsSaidOnceAndTheRefreshKeepsTheLastFiguresWithoutAnError) {
    start();
    const QString figures = totals();
    server.stop();
    dialogs.error("출하 서버와의 연결이 끊어졌습니다")
        .ok("출하 서버와의 연결이 09:30에 끊어졌습니다.", [](QMessageBox& box) {
            EXPECT_THAT(box.text(), Says("송장과 예정이 저장되지 않고, 화면의 자료는 끊어지기 전에 읽은 것입니다."));
        });
    // Five ticks go by, yet each message is queued once: one that came again would find no answer
    // waiting.
    for (int minutes = 2; minutes <= 10; minutes += 2)
        guard(form(), [this] { tick(); });
    EXPECT_TRUE(dialogs.all_seen());
    EXPECT_EQ(totals(), figures);
    auto* notices = find<QLabel>(form(), "notices");
    EXPECT_TRUE(notices->isVisible());
    EXPECT_EQ(notices->text(), "출하 서버 끊김(09:30): 화면은 끊기기 전 자료. 서버를 살린 뒤 다시 켜세요.");
    save_picture(form(), "lost_server_office");

    dialogs.error("출하 서버와의 연결이 끊어졌습니다. 서버를 살린 뒤 프로그램을 다시 시작하세요.");
    click(find(form(), "cmdRefresh"));
    EXPECT_TRUE(dialogs.all_seen()) << "what the clerk asks for is tried, and refused at once";
}

/// The office's link to the shipping server passes nothing, and closes nothing, from a moment on: while it waits
/// between refreshes, or in the middle of one. With a limit of 3 s that the data source sets, the refresh is told of
/// it at once or within the limit, and the figures stay as they were read.
class SilentLink : public testing::TestWithParam<bool>, public OfficeDesk {
protected:
    SilentLink() : OfficeDesk(Backend::PostgreSQL), relay(Relay::test_server_port()) {
        // The base has already filled the tables, before the relay existed. The setting changed
        // here is the office station's own, and it must point at the relay before start makes that
        // station.
        plant.set_ini("database", "shipping", Relay::impatient(relay.in_front_of(plant.source("shipping"))),
                      Role::Status);
    }

    Relay relay;
};
INSTANTIATE_TEST_SUITE_P(While, SilentLink, testing::Values(true, false),
                         [](const auto& idle) { return idle.param ? "Idle" : "Refreshing"; });

TEST_P(SilentLink, IsSaidWithinItsLimitAndKeepsTheFigures) {
    if (const QString why = Relay::why_silence_cannot_be_made(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const bool idle = GetParam();
    start();
    const QString figures = totals();
    if (idle) {
        relay.go_silent();
        // Waits 4 s, past the link's 3 s limit, so that the loss is already known when the first
        // tick comes.
        wait_until([since = std::chrono::steady_clock::now()] {
            return std::chrono::steady_clock::now() - since > std::chrono::seconds(4);
        });
    } else {
        station().nhnd.about_to_run.on(form(), [&](const QString&) { relay.go_silent(); });
    }
    dialogs.error("출하 서버와의 연결이 끊어졌습니다").ok("출하 서버와의 연결이 09:30에 끊어졌습니다.");
    QElapsedTimer waited;
    waited.start();
    for (int minutes = 2; minutes <= 4; minutes += 2)
        guard(form(), [this] { tick(); });
    // An idle link is found dead at once. In mid-refresh one wait of 3 s is allowed, but not one
    // for each of the two ticks, which would reach 6 s.
    EXPECT_LT(waited.elapsed(), idle ? 2000 : 6000) << "the link's limit is 3 s";
    EXPECT_TRUE(dialogs.all_seen());
    EXPECT_EQ(totals(), figures);
    EXPECT_EQ(shown(form(), "notices"), "출하 서버 끊김(09:30): 화면은 끊기기 전 자료. 서버를 살린 뒤 다시 켜세요.");
}

TEST_F(Office, TheSettingsDecideTheMenuAndOutsideFormsAreWaitedFor) {
    const auto menu = [&] {
        // Each call builds the office anew, so the settings written just before it are read.
        start();
        const auto* list = find<Combo>(form(), "Combo1");
        QString items;
        for (int index = 0; index < list->count(); ++index)
            items += list->itemText(index);
        return items;
    };
    plant.set_setting(etc::edit1, "N", Role::Status);
    plant.set_setting(etc::yejung, "N", Role::Status);
    EXPECT_EQ(menu(), " 자료보기 일보출력 돌아가기");
    EXPECT_FALSE(find(form(), "check4")->isVisible());
    plant.set_setting(etc::dong, "Y", Role::Status);
    EXPECT_EQ(menu(), " 자료보기 일보출력 동하중(1) 돌아가기");
    plant.configure(5, "2", Role::Status);
    EXPECT_EQ(menu(), " 자료보기 일보출력 동하중(1) 동하중(2) 돌아가기");

    dialogs.error("VELTA1");
    choose(" 동하중(1)");
    EXPECT_FALSE(station().work);
    const Folder& folder = station().folder;
    QDir().mkpath(folder.path("velta2/form"));
    // The script notes the variables it was given. It writes to a bare file name that is found
    // again in the station's folder, so it must be started there.
    write_file(folder.path("velta2/form/velta2"), "#!/bin/sh\necho $START_DATE $HOGI > given\n");
    QFile::setPermissions(folder.path("velta2/form/velta2"), QFile::ReadOwner | QFile::ExeOwner);
    choose(" 동하중(2)");
    EXPECT_TRUE(station().work);
    // The program runs on its own and work stays set until it ends; reading its file sooner could
    // find nothing.
    ASSERT_TRUE(wait_until([&] { return !station().work; }));
    EXPECT_EQ(read_file(folder.path("given")), "2026.03.04 2\n");
}

TEST_F(Office, TheFooterAlternatesAndOpensTheSettings) {
    start();
    // From here the footer changes by the ticks raised below alone; a timer firing in between
    // would swap the text once more.
    find<Timer>(form(), "tmrCompany")->stop();
    if (shown(form(), "Label12") != "가온빛") // On a slow machine.
        tick("tmrCompany");
    dialogs.form("browse", [&](QWidget& window) {
        EXPECT_TRUE(station().work);
        type("새솔 555\n");
        click(find(&window, "close"));
    });
    click(find(form(), "Label12"), Click::Right);
    tick("tmrCompany");
    EXPECT_EQ(shown(form(), "Label12"), "새솔 555");
    EXPECT_FALSE(station().work || find(form(), "Command5")->isVisible());
}

TEST(OfficePictures, WithTheSamplePlant) {
    Dialogs dialogs;
    Plant plant(Backend::SQLite, Plant::Sample);
    Running<StatusForm> office(plant, Role::Status);
    find<Timer>(office.form(), "tmrCompany")->ticked.raise();
    save_picture(&office.window(), "zepo");
    click(find(office.form(), "check4"));
    click(find(office.form(), "cmdRefresh"));
    save_picture(&office.window(), "zepo_plan_work");
    EXPECT_EQ(office.window().size(), QSize(1020, 715));
    find<Combo>(office.form(), "Combo1")->chosen.raise();
    // The viewer opens inside the office window without blocking, so it is found and used directly
    // instead of through dialogs.
    QWidget* viewer = find(&office.window(), "o_zepo");
    click_header(find<Grid>(viewer, "Grid1"), 3);
    save_picture(viewer, "o_zepo");
}

} // namespace
} // namespace remicon
