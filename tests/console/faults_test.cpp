#include "console_desk.h"
#include "platform/text/codepage.h"
#include "support/own_server.h"
#include "support/relay.h"
#include "support/small_disk.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <random>

#include <csignal>

namespace remicon {
namespace {

using namespace songjang;
using L = QStringList;

constexpr char child_folder[] = "KILLED_CONSOLE_FOLDER";

/// The trucks of the day's tickets, in number order.
QStringList ticketed_trucks(Plant& plant) {
    return lines_of(plant.shipping.fetch(table(), "DATE = '2026-03-05' ORDER BY CONO"), {CNO});
}

/// The child's part: a console in the folder, until it is killed.
void run_until_killed(const QString& folder) {
    TestClock clock;
    StartProgram console(Role::Console, folder, clock);
    ASSERT_TRUE(console.start([](Station& station) { return new ConsoleForm(station); }));
    std::printf("ready\n");
    std::fflush(stdout);
    // The parent may wait for a question to be open: each one's text is a line of its own.
    QTimer watch;
    QPointer<QWidget> seen;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == seen)
            return;
        seen = box;
        std::printf("%s\n", qPrintable(box->text()));
        std::fflush(stdout);
    });
    watch.start(20);
    QEventLoop().exec();
}

/// Starts a console in the plant's folder, as another process, and waits until it is ready.
void start_child(QProcess& child, Plant& plant) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(child_folder, plant.folder().root());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=KilledConsole.*"});
    ASSERT_TRUE(child.waitForStarted());
    while (!child.readAllStandardOutput().contains("ready"))
        ASSERT_TRUE(child.waitForReadyRead(30'000)) << child.readAllStandardError().toStdString();
}

TEST(KilledConsole, LeavesAWholeQueueAndNeverASecondTicket) {
    if (qEnvironmentVariableIsSet(child_folder))
        return run_until_killed(qEnvironmentVariable(child_folder));

    ConsoleDesk desk;
    QStringList trucks;
    for (int number = 1; number <= 8; ++number) {
        trucks << QString::number(2100 + number);
        desk.plant.shipping.execute("INSERT INTO car (CNO, NAME) VALUES (?, '기사')", {trucks.last()});
    }
    desk.start();
    for (const QString& truck : trucks)
        desk.enter_order(truck);
    desk.console.reset();

    // Each round the panel begins a load, and the console is killed at some moment of its handling.
    std::mt19937 random(7);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        QProcess child;
        start_child(child, desk.plant);
        desk.panel->send(TestPanel::status(1, 2, '1'), 0);
        QThread::usleep(std::uniform_int_distribution<int>(20'000, 120'000)(random));
        ::kill(pid_t(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished());

        desk.start();
        const QStringList queued = desk.queued(), ticketed = ticketed_trucks(desk.plant);
        EXPECT_EQ(QSet<QString>(ticketed.begin(), ticketed.end()).size(), ticketed.size()) << "no second ticket";
        for (const QString& truck : trucks) {
            EXPECT_TRUE(queued.contains(truck) || ticketed.contains(truck))
                << truck.toStdString() << " is neither queued nor ticketed";
        }
        EXPECT_EQ(
            desk.plan_totals(1),
            QString("%1|%2.00|%3.00").arg(ticketed.size()).arg(ticketed.size() * 6).arg(30 - ticketed.size() * 6));
        if (!queued.isEmpty() && ticketed.contains(queued.first())) {
            EXPECT_THAT(desk.box("text27"),
                        Says("송장 " + QString::number(ticketed.indexOf(queued.first()) + 1) + "번"))
                << "a ticketed load still in the queue is pointed out";
        }
        desk.console.reset();
    }

    desk.start();
    while (!desk.queued().isEmpty())
        desk.panel->start_load();
    EXPECT_EQ(ticketed_trucks(desk.plant), trucks) << "each load has exactly one ticket";
}

/// Unit 2's panel goes on with its load while the console is away, as a real one does.
class KilledWithUnit2sGreetingOpen : public OnBothDatabases, public ConsoleDesk {
protected:
    KilledWithUnit2sGreetingOpen() : ConsoleDesk(GetParam()) {}
    TestPanel second{plant, 2};
};
ON_BOTH_DATABASES(KilledWithUnit2sGreetingOpen);

TEST_P(KilledWithUnit2sGreetingOpen, TheLoadThatLeavesWithoutItsTicketIsNamed) {
    start();
    find(form(), "unit2")->show();
    enter_second("1", "34");
    enter_second("1", "56");
    second.frame(172);
    console.reset();

    QProcess child;
    start_child(child, plant);
    second.send("B", 0);
    for (QByteArray said; !QString::fromUtf8(said).contains("여기는 2호기 인데...");
         said += child.readAllStandardOutput())
        ASSERT_TRUE(child.waitForReadyRead(30'000)) << "the greeting never opened";
    ::kill(pid_t(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished());

    start();
    EXPECT_EQ(queued(2), (L{"1234", "5678"}));
    plant.clock.time.setTime(QTime(9, 47)); // When the panel says that the load is done.
    const QString notice =
        "2호기에서 생산 중인 차의 송장을 발행하지 못했습니다.\n\n예정 1번, 차량 1234, 6.00㎥\n한울건설 / SITE A\n\n"
        "송장을 발행하기 전에 판넬이 다음 차로 넘어갔습니다.\n\n배치 시작 보고를 받지 못했거나 송장을 발행하는 "
        "중에 프로그램이 꺼졌습니다.\n\n"
        "송장만 발행하는 순서:\n"
        "1. 예정 목록에서 예정 1번(한울건설 / SITE A, 25-024-15)의 줄을 누르거나 화살표로 고릅니다. 입력 줄의 예 "
        "칸과 현장명이 그 예정인지 봅니다(아니면 다른 줄로 옮겼다가 돌아옵니다).\n"
        "2. F5를 누르고 위쪽 화살표(↑)를 두 번 눌러 인쇄 칸에 6.00, Enter, 생산 칸에 0, Enter를 누릅니다.\n"
        "3. 차번 칸에 1234, Enter, 그 오른쪽 시간 칸에 0947(배치한 시각), Enter를 누릅니다.\n"
        "4. \"1번 판넬로 생산지시를 전송 합니다.\"에 예로 답합니다. 판넬연결을 끈 때에는 \"송장을 인쇄 합니까?\"에도 "
        "예로 답합니다.\n"
        "판넬에는 가지 않고 송장만 0947 시각으로 나옵니다. 인쇄, 생산, 시간 칸의 값은 남으니, 다음 차는 예정 목록에서 "
        "예정을 다시 고른 뒤 넣습니다.\n"
        "그 송장은 1호기로 나오니, 전체송장에서 그 송장을 골라 F5를 누르고 \"호기 수정 하시겠습니까?\"에 예로 답해 "
        "2호기로 고칩니다.";
    dialogs.ok(notice, [&](QMessageBox& box) { EXPECT_EQ(box.text(), notice); });
    second.report("E");
    second.report("N");
    EXPECT_TRUE(wait_until([&] { return dialogs.all_seen(); }));
    const QString named =
        "2 호기 송장 발행실패.   확인요. 송장 없음: 예정 1번, 차량 1234, 6.00㎥ - 송장을 발행하기 전에 "
        "판넬이 다음 차로 넘어갔습니다";
    EXPECT_EQ(box("text27"), named);
    EXPECT_THAT(day_log(plant), Says(to_codepage(named)));
    EXPECT_EQ(queued(2), L{"5678"});
    EXPECT_EQ(tickets(), L{});
    EXPECT_EQ(plan_totals(1), "0|0.00|30.00");

    // As the notice says, word for word, some minutes later.
    plant.clock.time.setTime(QTime(10, 5));
    click_cell(plans(), 0, PlanGrid::No);
    enter_ticket_only("6.00", "1234", "0947");
    dialogs.ok("여기는 2호기 인데...");
    second.report("BEN");
    EXPECT_EQ(tickets({CONO, CODE, CNO, LUBE, TIME}), (L{"1|1|1234|6.00|0947", "2|1|5678|6.00|1015"}));
    dialogs.form("sujung", [&](QWidget& screen) {
        click_cell(find<Grid>(&screen, "Grid1"), 0, 0);
        dialogs.yes("호기 수정 하시겠습니까?");
        press(Qt::Key_F5);
        click(find(&screen, "Command1"));
    });
    click(find(form(), "Command7"));
    EXPECT_EQ(tickets({songjang::CONO, songjang::CNO, songjang::BNO}), (L{"1|1234|2", "2|5678|2"}));
    EXPECT_EQ(queued(2), L{});
    EXPECT_EQ(day_log(plant).count(to_codepage(u"송장 없음")), 1) << "the next load is not named";
}

/// Made before the console's plant, which is then made on it.
struct OnItsOwnServer {
    OwnServer server;
};

/// The server is stopped in the middle of a load, as its administrator would stop it, and started again later.
class StoppedServer : public testing::Test, public OnItsOwnServer, public ConsoleDesk {
protected:
    StoppedServer() : ConsoleDesk(Backend::PostgreSQL) {}

    QLabel* notices() const { return find<QLabel>(form(), "notices"); }
};

TEST_F(StoppedServer, LosesNoOrderMakesNoHalfTicketAndKeepsSayingSoUntilStartedAgain) {
    start();
    enter_order("34");
    enter_order("56");
    station().nhnd.about_to_run.on(form(), [&](const QString& sql) {
        if (sql.startsWith("INSERT INTO songjang") && server.is_running())
            server.stop();
    });
    // The first load fails as it is stored, the next one at once. That the server is gone is said once.
    dialogs
        .ok("예정 1번, 차량 1234, 6.00㎥",
            [](QMessageBox& notice) {
                EXPECT_THAT(notice.text(), Says("원인을 해결한 뒤 송장을 발행합니다.\n\n송장만 발행하는 순서:\n1. 예정 "
                                                "목록에서 예정 1번(한울건설 / SITE A, 25-024-15)의 줄을"));
                EXPECT_THAT(notice.text(), Says("3. 차번 칸에 1234, Enter, 그 오른쪽 시간 칸에 0930(배치한 시각)"));
            })
        .error("INSERT INTO songjang")
        .ok("출하 서버와의 연결이 09:30에 끊어졌습니다", [](QMessageBox& box) {
            EXPECT_THAT(box.text(), Says("송장이 저장되지 않습니다."));
            EXPECT_THAT(box.text(), Says("서버를 살린 뒤 이 프로그램을 다시 시작하십시오."));
        });
    panel->start_load();
    EXPECT_TRUE(wait_until([&] { return dialogs.all_seen(); }));
    panel->report(TestPanel::status(2, 2, '2'));
    EXPECT_EQ(box("text27"), "다음차 생산가능!");
    EXPECT_TRUE(notices()->isVisible()) << "the panel's report does not hide it";
    EXPECT_EQ(notices()->text(), "출하 서버 끊김(09:30): 송장 저장 안 됨. 서버를 살린 뒤 다시 켜세요.");
    save_picture(form(), "lost_server");

    dialogs.ok("예정 1번, 차량 5678, 6.00㎥").error("출하 서버와의 연결이 끊어졌습니다.");
    panel->start_load();
    EXPECT_TRUE(wait_until([&] { return dialogs.all_seen(); }));
    for (const char* load : {"예정 1번, 차량 1234, 6.00㎥", "예정 1번, 차량 5678, 6.00㎥"})
        EXPECT_THAT(day_log(plant), Says(to_codepage(u"송장 없음: ") + to_codepage(QString(load))));

    // Started again with the server back, the console has nothing to say, and tickets a lost load that is entered
    // with no production.
    server.start();
    plant.shipping.connect(Source(plant.source("shipping"), plant.folder(), "factory"));
    EXPECT_EQ(tickets(), L{});
    EXPECT_EQ(plan_totals(1), "0|0.00|30.00");
    plant.clock.time.setTime(QTime(10, 20));
    start();
    EXPECT_FALSE(notices()->isVisible());
    click_cell(plans(), 0, PlanGrid::No); // As the notice said.
    enter_ticket_only("6.00", "1234", "0930");
    EXPECT_EQ(tickets({CONO, CODE, CNO, LUBE, TIME}), L{"1|1|1234|6.00|0930"});
    EXPECT_EQ(plan_totals(1), "1|6.00|24.00");
}

/// The console reaches its shipping database through the relay.
class CutCommit : public testing::Test, public ConsoleDesk {
protected:
    CutCommit() : ConsoleDesk(Backend::PostgreSQL), relay(Relay::test_server_port()) {
        plant.set_ini("database", "shipping", relay.in_front_of(plant.source("shipping")));
    }

    Relay relay;
};

TEST_F(CutCommit, KeepsTheOrderUntilTheServerSaysWhetherItsTicketWasStored) {
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored ? "committed" : "not committed");
        plant.shipping.execute("DELETE FROM songjang");
        plant.shipping.execute("UPDATE yejung SET NUGE = 0, CH = 0, JAN = YE");
        start();
        enter_order("34");
        enter_order("56");
        relay.cut_at_next_commit(stored ? Relay::AfterTheAnswer : Relay::BeforeTheServer);
        dialogs.ok("송장 1번을 저장하는 중에 서버와의 연결이 끊어져")
            .error("COMMIT")
            .ok("출하 서버와의 연결이 09:30에 끊어졌습니다.");
        panel->unread();
        panel->start_load();
        EXPECT_TRUE(wait_until([&] { return dialogs.all_seen(); }));
        EXPECT_TRUE(relay.has_cut());
        EXPECT_THAT(shown(form(), "notices"), Says("출하 서버 끊김(09:30)"));
        EXPECT_EQ(tickets(), stored ? L{"1|1|1234|6.00"} : L{});
        EXPECT_EQ(queued(), L{"5678"});
        EXPECT_EQ(panel->frame().mid(20, 4), "5678");
        const QString unknown = "1 호기 송장 1번 저장 확인 안 됨: 예정 1번, 차량 1234, 6.00㎥. 저장되었을 수 있으니 "
                                "다시 입력하기 전에 전체송장에서 확인하세요.";
        EXPECT_EQ(box("text27"), unknown);
        EXPECT_THAT(day_log(plant), Says(to_codepage(unknown)));

        // Started again, the console asks the server and says what became of the load.
        if (stored)
            dialogs.ok("송장 1번은 저장되어 있습니다.\n\n예정 1번, 차량 1234, 6.00㎥\n한울건설 / SITE A");
        else // When the load was batched only the day log can say.
            dialogs.ok("예정 1번, 차량 1234, 6.00㎥\n한울건설 / SITE A\n\n송장 1번은 저장되지 않았습니다.",
                       [](QMessageBox& notice) {
                           EXPECT_THAT(
                               notice.text(),
                               Says("3. 차번 칸에 1234, Enter, 그 오른쪽 시간 칸에 그 차를 배치한 시각을 0930처럼 "
                                    "네 자리로 넣고(sedbf 폴더의 그날 기록 SE날짜.TXT에 판넬 보고의 시각이 "
                                    "있습니다), Enter를 누릅니다."));
                       });
        start();
        EXPECT_TRUE(wait_until([&] { return dialogs.all_seen(); }));
        EXPECT_THAT(day_log(plant),
                    Says(to_codepage(stored ? u"1 호기 송장 1번은 저장되어 있습니다: 예정 1번, 차량 1234"
                                            : u"송장 없음: 예정 1번, 차량 1234, 6.00㎥ - 송장 1번은 "
                                              u"저장되지 않았습니다")));
        panel->start_load();
        if (!stored) { // As the notice says.
            click_cell(plans(), 0, PlanGrid::No);
            enter_ticket_only("6.00", "1234", "0930");
        }
        EXPECT_EQ(tickets({CNO}), stored ? (L{"1234", "5678"}) : (L{"5678", "1234"}));
        EXPECT_EQ(plan_totals(1), "2|12.00|18.00");
        start(); // Settled once: nothing more to say.
        EXPECT_TRUE(dialogs.all_seen());
        console.reset();
    }
}

/// The console's link to its shipping server passes nothing, and closes nothing, from a moment on: in the middle of a
/// ticket's issue, with the stations' own limit of about 15 s, or while the console waits between loads, with a limit
/// of 3 s that the data source sets. It finds that out within the limit, says so as for a stopped server, and stores
/// no half ticket; the server lets the plan go.
class SilentLink : public testing::TestWithParam<bool>, public ConsoleDesk {
protected:
    SilentLink() : ConsoleDesk(Backend::PostgreSQL), relay(Relay::test_server_port()) {
        const QString source = relay.in_front_of(plant.source("shipping"));
        plant.set_ini("database", "shipping", GetParam() ? Relay::impatient(source) : source);
    }

    Relay relay;
};
INSTANTIATE_TEST_SUITE_P(While, SilentLink, testing::Values(false, true),
                         [](const auto& idle) { return idle.param ? "Idle" : "Issuing"; });

TEST_P(SilentLink, IsSaidWithinItsLimitAndLeavesNoHalfTicket) {
    if (const QString why = Relay::why_silence_cannot_be_made(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const bool idle = GetParam();
    start();
    enter_order("34");
    enter_order("56");
    if (idle) {
        relay.go_silent();
        wait_until([since = std::chrono::steady_clock::now()] {
            return std::chrono::steady_clock::now() - since > std::chrono::seconds(4);
        });
    } else {
        station().nhnd.about_to_run.on(form(), [&](const QString& sql) {
            if (sql.startsWith("INSERT INTO songjang"))
                relay.go_silent();
        });
    }
    dialogs.ok("예정 1번, 차량 1234, 6.00㎥")
        .error("출하 서버와의 연결이 끊어졌습니다")
        .ok("출하 서버와의 연결이 09:30에 끊어졌습니다",
            [](QMessageBox& box) { EXPECT_THAT(box.text(), Says("송장이 저장되지 않습니다.")); });
    QElapsedTimer waited;
    waited.start();
    panel->start_load();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs.all_seen(); }, 25'000));
    if (idle) {
        EXPECT_LT(waited.elapsed(), 2000) << "silent for 4 s with a limit of 3 s, the link is known lost already";
    } else {
        EXPECT_GT(waited.elapsed(), 12'000);
        EXPECT_LT(waited.elapsed(), 20'000) << "the stations' limit is about 15 s";
    }
    EXPECT_EQ(shown(form(), "notices"), "출하 서버 끊김(09:30): 송장 저장 안 됨. 서버를 살린 뒤 다시 켜세요.");
    EXPECT_EQ(queued(), L{"5678"});
    EXPECT_THAT(day_log(plant), Says(to_codepage(u"송장 없음: 예정 1번, 차량 1234, 6.00㎥")));
    const QString relayed = "SELECT COUNT(*) FROM pg_stat_activity WHERE host(client_addr) = ?";
    EXPECT_TRUE(wait_until([&] {
        return plant.shipping.scalar(Number{"n", 3}, relayed, {relay.address()}) == 0;
    })) << "the server has found its end of the link silent too";
    console.reset();

    // The link is mended. The server has dropped the cut transaction and its lock on the plan, so the load is
    // entered again as the notice says, and ticketed.
    plant.set_ini("database", "shipping", plant.source("shipping"));
    start();
    EXPECT_FALSE(find<QLabel>(form(), "notices")->isVisible());
    type_into(form(), "Text21", "0\n34\n");
    dialogs.yes("1번 판넬로");
    type_into(form(), "Text23", "\n");
    EXPECT_TRUE(dialogs.all_seen());
    EXPECT_EQ(tickets(), L{"1|1|1234|6.00"});
    EXPECT_EQ(plan_totals(1), "1|6.00|24.00");
}

// A ticket issued at once, for a load entered with no production, goes to no panel: held, it leaves the queue.
TEST_F(CutCommit, HoldsAnOrderIssuedAtOnceOutOfThePanelsQueue) {
    start();
    relay.cut_at_next_commit(Relay::AfterTheAnswer);
    dialogs.yes("1번 판넬로")
        .ok("송장 1번을 저장하는 중에 서버와의 연결이 끊어져")
        .error("COMMIT")
        .ok("출하 서버와의 연결이 09:30에 끊어졌습니다.");
    type_into(form(), "Text21", "0\n34\n");
    type_into(form(), "Text23", "\n");
    EXPECT_TRUE(wait_until([&] { return dialogs.all_seen(); }));
    EXPECT_EQ(tickets(), L{"1|1|1234|6.00"});
    EXPECT_EQ(queued(), L{});
    EXPECT_THAT(box("text27"), Says("송장 1번 저장 확인 안 됨"));

    // Started again, the console says that the ticket is stored; the panel is handed the next load only.
    dialogs.ok("송장 1번은 저장되어 있습니다.");
    start();
    EXPECT_TRUE(wait_until([&] { return dialogs.all_seen(); }));
    enter_order("56");
    EXPECT_EQ(panel->unread().right(136).mid(20, 4), "5678");
    panel->start_load();
    EXPECT_EQ(tickets({CNO}), (L{"1234", "5678"}));
    EXPECT_EQ(plan_totals(1), "2|12.00|18.00");
    EXPECT_EQ(find<QLabel>(form(), "notices")->text(), "송장 1번 인쇄실패: 전체송장에서 F3으로 재발행하세요.")
        << "it was never printed";
}

TEST(StandingLine, LeavesTheMessageLineRoomToBeReadHoweverLongItGrows) {
    ConsoleDesk desk;
    desk.start();
    // A lost server and a day of unprinted tickets make a line longer than the form is wide.
    for (int ticket = 1; ticket <= 40; ++ticket)
        desk.station().notices.print_failed(desk.station().yydate, ticket, "전체송장에서 F3으로 재발행하세요.");
    QCoreApplication::processEvents();
    auto* notices = find<QLabel>(desk.form(), "notices");
    ASSERT_TRUE(notices->isVisible());
    EXPECT_TRUE(notices->text().startsWith("송장 1, 2, 3")) << notices->text().toStdString();
    EXPECT_TRUE(notices->text().endsWith(u'…')) << notices->text().toStdString();
    // Beside a 230-pixel status line in the 1020-pixel form, the line keeps at most 560 of them.
    EXPECT_LE(notices->width(), 560);
    EXPECT_GE(find(desk.form(), "text27")->width(), 180) << "the message line names the truck without a ticket";
    save_picture(desk.form(), "standing_line_long");
}

TEST(Unwritable, APrinterFolderOrDayLogThatCannotBeWrittenStopsNoLoadAndIsSaid) {
    const struct {
        const char* what;
        const char* path;
        const char* message_line;
        const char* status_line;
        bool error;
    } cases[] = {
        {"the printer's folder", "printed", "송장 1번 인쇄실패", "", true},
        {"the day log", "sedbf/SE260305.TXT", "", "통신 기록 파일에 쓸 수 없습니다!", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        ConsoleDesk desk;
        // A folder where a file is expected, or the other way round, stops even the superuser.
        const QString path = desk.plant.folder().path(each.path);
        QDir(path).removeRecursively();
        if (QString(each.path) == "printed")
            write_file(path, "");
        else
            QDir().mkpath(path);
        desk.start();
        desk.enter_order("34");
        desk.enter_order("56");
        if (each.error)
            desk.dialogs.error("printed");
        desk.panel->send(TestPanel::status(1, 2, '1'), 0);
        EXPECT_TRUE(wait_until([&] { return desk.queued() == L{"5678"} && desk.dialogs.all_seen(); }));
        EXPECT_EQ(desk.tickets(), L{"1|1|1234|6.00"});
        EXPECT_EQ(desk.plan_totals(1), "1|6.00|24.00");
        EXPECT_THAT(desk.box("text27"), Says(each.message_line));
        EXPECT_THAT(desk.box("text33"), Says(each.status_line));
    }
}

TEST(FullDisk, LosesNoOrderTicketsNoLoadTwiceAndSaysWhichFileCouldNotBeSaved) {
    ConsoleDesk desk;
    desk.plant.shipping.execute("INSERT INTO car (CNO, NAME) VALUES ('3456', '이기사'), ('7890', '정기사')");
    SmallDisk disk(desk.plant.folder().root(), 512);
    if (!disk.is_mounted())
        GTEST_SKIP() << disk.why_not().toStdString();
    ASSERT_TRUE(disk.why_not().isEmpty()) << disk.why_not().toStdString();
    desk.start();
    for (const char* truck : {"1234", "5678", "9012", "3456", "7890", "1234"})
        desk.enter_order(truck);
    const QString queue_file = desk.plant.folder().path("madbf/ch_ip1.dbf");
    Queue& queue = desk.form()->dispatch().unit(1).queue;
    // What a console started after a kill would find.
    const auto in_file = [&] {
        QStringList trucks;
        for (const Row& slot : LocalTable(queue_file).select())
            if (!Queue::is_free(slot))
                trucks << slot[ch_ip::cno];
        return trucks;
    };
    const auto unprintable = [&](const char* file) {
        return "디스크가 가득 찼습니다. 파일을 저장하지 못했습니다: " + desk.plant.folder().path(file);
    };

    // The queue's file keeps room for its next version: on a full disk the load is ticketed, and a removal, or a
    // deletion by the dispatcher, is in the file at once, so that no kill brings a batched load back.
    disk.fill();
    desk.dialogs.error(unprintable("sodbf/song_prt.dbf")).error(unprintable("temp/c_차량일운행.dbf"));
    desk.panel->send(TestPanel::status(1, 2, '1'), 0);
    EXPECT_TRUE(wait_until([&] { return desk.queued() == L{"5678", "9012", "3456", "7890", "1234"}; }));
    EXPECT_TRUE(wait_until([&] { return desk.dialogs.all_seen(); }));
    EXPECT_EQ(desk.tickets(), L{"1|1|1234|6.00"});
    EXPECT_THAT(desk.box("text27"), Says("송장 1번 인쇄실패. 저장은 되었으니 재발행하세요."));
    EXPECT_EQ(in_file(), desk.queued());
    queue.remove({queue.id_at(5)});
    EXPECT_EQ(in_file(), (L{"5678", "9012", "3456", "7890"}));

    // Once that room is used up too, the slot cannot take the ticket's number, so no ticket is stored that a kill
    // could have the console issue again.
    const auto no_ticket_for = [&](const QString& truck) {
        desk.dialogs.ok("차량 " + truck).error(unprintable("madbf/ch_ip1.dbf"));
        desk.panel->send(TestPanel::status(1, 2, '1'), 0); // The day log cannot say that it has come.
        EXPECT_TRUE(wait_until([&] { return desk.dialogs.all_seen(); }));
    };
    const QString room = queue_file + ".room";
    ASSERT_TRUE(QFile::remove(room));
    const QByteArray whole = read_file(queue_file);
    no_ticket_for("5678");
    EXPECT_EQ(desk.queued(), (L{"9012", "3456", "7890"})) << "the queue follows the panel";
    EXPECT_EQ(read_file(queue_file), whole) << "and its file stays whole";
    EXPECT_EQ(desk.tickets(), L{"1|1|1234|6.00"});

    // Room for the ticket's number, and then none for what follows: the ticket stands, and the slot leaves all the
    // same.
    disk.free();
    bool filled = false;
    queue.changed.on(desk.form(), [&] {
        if (queue.slot(1)[ch_ip::cono] > 0 && !std::exchange(filled, true)) {
            QFile::remove(room); // Set aside again by the write that has just worked.
            disk.fill();
        }
    });
    for (const char* file : {"madbf/ch_ip1.dbf", "sodbf/song_prt.dbf", "temp/c_차량일운행.dbf"})
        desk.dialogs.error(unprintable(file));
    desk.panel->send(TestPanel::status(1, 2, '1'), 0);
    EXPECT_TRUE(wait_until([&] { return desk.queued() == L{"3456", "7890"}; }));
    EXPECT_EQ(desk.tickets(), (L{"1|1|1234|6.00", "2|1|9012|6.00"}));
    EXPECT_THAT(desk.box("text27"), Says("송장 2번 인쇄실패. 저장은 되었으니 재발행하세요."));
    EXPECT_TRUE(wait_until([&] { return desk.dialogs.all_seen(); }));

    no_ticket_for("3456");
    EXPECT_EQ(desk.tickets().size(), 2) << "the next load brings no second ticket of 9012";

    bool ended = false;
    desk.form()->quit_confirmed.on(desk.form(), [&] { ended = true; });
    desk.dialogs.yes("모두 종료하시겠습니까?").ok("디스크에 자리를 만든 뒤 다시 끝내세요.");
    click(find(desk.form(), "Command12"));
    EXPECT_TRUE(desk.dialogs.all_seen());
    EXPECT_FALSE(ended) << "no end while the file is behind the queue";

    disk.free();
    desk.panel->start_load();
    EXPECT_TRUE(wait_until([&] { return desk.tickets().size() == 3; }));
    EXPECT_EQ(desk.tickets().last(), "3|1|7890|6.00");
    EXPECT_EQ(desk.plan_totals(1), "3|18.00|12.00");
    desk.start();
    EXPECT_EQ(desk.queued(), L{}) << "started again, the console finds what the panel has left";
    EXPECT_EQ(desk.tickets().size(), 3);
}

TEST(FailedPrint, StandsThroughThePanelsReportsUntilThatTicketIsPrinted) {
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock"); // No print system.
    const struct {
        const char* what;
        const char* printer;
        const char* failure;
    } cases[] = {
        {"no print system", "", "인쇄 시스템(CUPS)이 돌고 있지 않습니다"},
        {"a printer folder that cannot be written", "printed", "printed"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        ConsoleDesk desk;
        const QString folder = desk.plant.folder().path("printed");
        desk.plant.set_ini("devices", "printer", each.printer);
        QDir(folder).removeRecursively();
        write_file(folder, ""); // A file where the folder should be stops even the superuser.
        if (QString(each.printer).isEmpty())
            desk.dialogs.ok(each.failure);
        desk.start();
        for (const char* truck : {"34", "56", "901"})
            desk.enter_order(truck);
        auto* notices = find<QLabel>(desk.form(), "notices");
        const auto load_fails = [&] {
            desk.dialogs.error(each.failure);
            desk.panel->start_load();
            EXPECT_TRUE(wait_until([&] { return desk.dialogs.all_seen(); }));
            desk.panel->report(TestPanel::status(2, 2, '1'));
            desk.panel->report(TestPanel::status(2, 2, '2'));
            EXPECT_EQ(desk.box("text27"), "다음차 생산가능!");
        };

        load_fails();
        EXPECT_TRUE(notices->isVisible());
        EXPECT_EQ(notices->text(), "송장 1번 인쇄실패: 전체송장에서 F3으로 재발행하세요.");
        load_fails();
        EXPECT_EQ(notices->text(), "송장 1, 2번 인쇄실패: 전체송장에서 F3으로 재발행하세요.");
        EXPECT_EQ(desk.tickets(), (L{"1|1|1234|6.00", "2|1|5678|6.00"})) << "both are stored";
        if (QString(each.printer).isEmpty())
            save_picture(desk.form(), "print_failed");

        QFile::remove(folder);
        QDir().mkpath(folder);
        desk.plant.set_ini("devices", "printer", "printed");
        desk.dialogs.form("sujung", [&](QWidget& screen) {
            click_cell(find<Grid>(&screen, "Grid1"), 0, 0);
            desk.dialogs.yes("재발행 하시겠습니까?");
            press(Qt::Key_F3);
            click(find(&screen, "Command1"));
        });
        click(find(desk.form(), "Command7"));
        EXPECT_EQ(notices->text(), "송장 2번 인쇄실패: 전체송장에서 F3으로 재발행하세요.")
            << "a reprint settles its ticket";
        desk.panel->start_load();
        EXPECT_EQ(notices->text(), "송장 2번 인쇄실패: 전체송장에서 F3으로 재발행하세요.")
            << "the next ticket has come out of the printer, and ticket 2 has not";
        EXPECT_EQ(printed(desk.plant), (L{"song30", "song10"}));
    }
}

} // namespace
} // namespace remicon
