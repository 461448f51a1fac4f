#include "console/ui/console_form.h"
#include "frame/day_log.h"
#include "frame/ui/splash.h"
#include "platform/text/codepage.h"
#include "status/ui/status_form.h"
#include "support/desk.h"
#include "support/plant.h"

#include <QScrollBar>
#include <QTextEdit>

namespace remicon {
namespace {

TEST(Configuration, IsCutByPosition) {
    const QByteArray file = "119D2xxx309600E71xxx419200N82R5ZEPOAH12 data               share user     xsecret    ";
    const Configuration console = Configuration::parse(file.left(60), Role::Console);
    EXPECT_TRUE(console.com1.is_used() && console.com2.is_used());
    EXPECT_EQ((QStringList{console.bpan, console.com1.port, console.com1.text(), console.com2.port, console.com2.text(),
                           console.ch_zepo, console.sha_d, console.def_dir, console.pw_chk}),
              (QStringList{"2", "3", "09600,E,7,1", "4", "19200,N,8,2", "ZEPO", "H:", "data\\", ""}));
    EXPECT_EQ(console.company, 5);

    const Configuration office = Configuration::parse(file, Role::Status);
    EXPECT_FALSE(office.com1.is_used());
    EXPECT_EQ(office.id_chk + "/" + office.pw_chk, "share user/secret");
    const Configuration short_office = Configuration::parse(file.left(59), Role::Status);
    EXPECT_EQ(short_office.id_chk + "/" + short_office.pw_chk, "/") << "a file that ends after byte 59";

    for (const QByteArray& odd : {QByteArray(), QByteArray("0"), QByteArray(30, '\xFF')}) {
        const Configuration config = Configuration::parse(odd, Role::Status);
        EXPECT_EQ(config.units(), 0);
        EXPECT_EQ(config.sha_d, "G:");
    }
}

class Startup : public testing::Test {
protected:
    Dialogs dialogs;
    Plant plant{Backend::SQLite, Plant::Sample};
    const Folder folder = plant.folder();
};

/// Every caption that the application window shows, in order, without repeats.
class Captions : public QObject {
public:
    Captions() { qApp->installEventFilter(this); }
    QStringList seen;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::WindowTitleChange && object->objectName() == "_screen") {
            const QString title = static_cast<QWidget*>(object)->windowTitle();
            if (seen.isEmpty() || seen.last() != title)
                seen << title;
        }
        return false;
    }
};

TEST_F(Startup, BothStationsNameEachStepInTheCaptionInOrder) {
    const QStringList opening{"서버연결",
                              "레미콘 출하관리 시스템 ",
                              "예정 자료 초기화 작업중",
                              "송장 자료 초기화 작업중",
                              "규격 자료 초기화 작업중",
                              "차량 자료 초기화 작업중",
                              "거래처 자료 초기화 작업중",
                              "현장 자료 초기화 작업중",
                              "담당자 데이터 확인중...",
                              "골재 자료 초기화 작업중",
                              "시멘트 자료 초기화 작업중",
                              "혼화제 자료 초기화 작업중",
                              "기초 자료 초기화 작업중",
                              "1호기 송장인쇄 자료 초기화 작업중",
                              "2호기 송장인쇄 자료 초기화 작업중",
                              "임의 송장인쇄 자료 초기화 작업중",
                              "DB OPEN 완료"};
    {
        Captions captions;
        Running<> console(plant);
        const QStringList expected = QStringList{"기초 자료 정리중", "레미콘 출하관리 시스템"} + opening;
        EXPECT_EQ(captions.seen, expected);
    }
    Captions captions;
    Running<> office(plant, Role::Status);
    const QStringList expected =
        QStringList{"기초 자료 정리중", "기초자료 검증중"} + opening + QStringList{"레미콘 출하현황 시스템"};
    EXPECT_EQ(captions.seen, expected);
}

TEST_F(Startup, TheConsoleOpensEverythingKeepsItsMarkerAndQuitsOnYes) {
    {
        Running<ConsoleForm> console(plant);
        ASSERT_TRUE(console.started);
        EXPECT_EQ(console->chul_yejung.size(), 8);
        EXPECT_EQ(console->im_hyun.size(), 12);
        EXPECT_EQ(console->ch_ip2.size(), 12);
        EXPECT_EQ(console->bp_cnt, 3);
        EXPECT_TRUE(console->settings.may_edit_tickets());
        EXPECT_FALSE(console->nhndtruck.is_connected());
        EXPECT_TRUE(folder.exists("CHUL.$$$") && folder.exists("SODBF\\IM_SONG.DBF"));

        int quits = 0;
        console.form()->quit_confirmed.on(console.form(), [&] { ++quits; });
        const QString question = "레미콘 출하 관리 프로그램 1.0\n을 모두 종료하시겠습니까?";
        dialogs.no(question).yes(question);
        press(Qt::Key_Escape);
        EXPECT_EQ(quits, 0);
        click(find(console.form(), "Command12"));
        EXPECT_EQ(quits, 1);

        auto* splash = new Splash(&console.window(), folder);
        EXPECT_TRUE(wait_until([&] { return shown(splash, "Text2").toInt() >= 1; }));
        save_picture(splash, "splash");
    }
    EXPECT_FALSE(folder.exists("CHUL.$$$"));
}

TEST_F(Startup, TheOfficeStationSharesTheDataAndKeepsNoMarker) {
    const QTemporaryDir drive_c;
    ASSERT_TRUE(QDir().mkpath(drive_c.filePath("WZARVO/zarvo/bmpico")));
    QImage(16, 16, QImage::Format_ARGB32).save(drive_c.filePath("WZARVO/zarvo/bmpico/filer.ico"), "ICO");
    plant.set_ini("drives", "C", drive_c.path(), Role::Status);

    Running<StatusForm> office(plant, Role::Status);
    EXPECT_NE(office.window().windowIcon().cacheKey(), QApplication::windowIcon().cacheKey())
        << "the icon comes from its fixed place on drive C";
    EXPECT_EQ(office->chul_yejung.size(), 8);
    EXPECT_TRUE(office->config.is_status_station());
    EXPECT_FALSE(office->work || office->folder.exists("CHUL.$$$"));
    int quits = 0;
    office.form()->quit_confirmed.on(office.form(), [&] { ++quits; });
    dialogs.no(" 종료하시겠습니까?").yes("레미콘 출하 현황 프로그램 1.0\n종료하시겠습니까?");
    press(Qt::Key_Escape);
    EXPECT_EQ(quits, 0);
    click(find(office.form(), "Command12"));
    EXPECT_EQ(quits, 1);
}

TEST_F(Startup, AnOfficeWithoutItsConfigurationLooksForTheSharedDriveG) {
    const Folder office = plant.folder(Role::Status);
    QFile::remove(office.path("config.zep"));
    dialogs.ok(" 환경 화일 열기 실패 ").no(" 메인 컴퓨터가 꺼져 있읍니다!. 이 컴퓨터로 작업 하시 겠습니까?");
    Running<> refused(plant, Role::Status);
    EXPECT_FALSE(refused.started);
    EXPECT_EQ(refused->config.sha_d, "G:");
    EXPECT_FALSE(refused->nhnd.is_connected());
}

TEST_F(Startup, GoesOnPastMissingAndDamagedFilesWithoutTouchingThem) {
    QFile::remove(folder.path("config.chu"));
    QFile::remove(folder.path("madbf/etc.dbf"));
    write_file(folder.path("madbf/hoching.dbf"), "not a table");
    const QByteArray foreign = read_file(folder.path("tdbf/seo.dbf"));
    write_file(folder.path("madbf/ch_ip1.dbf"), foreign);
    dialogs.ok(" 환경 화일 열기 실패 ").error("etc.dbf").error("ch_ip1.dbf (code)").error("hoching.dbf");
    Running<> console(plant);
    EXPECT_TRUE(console.started && console->song3_prt.is_open() && console->ch_ip2.is_open());
    EXPECT_FALSE(console->ch_ip1.is_open());
    EXPECT_EQ(console->config.units(), 0);
    EXPECT_FALSE(console->settings.may_edit_tickets());
    EXPECT_EQ(error_of([&] { console->ch_ip1.rewrite(Rows(12, Row(ch_ip::file(1).structure))); }), Error::TableNotOpen);
    EXPECT_EQ(read_file(folder.path("madbf/hoching.dbf")), "not a table");
    EXPECT_EQ(read_file(folder.path("madbf/ch_ip1.dbf")), foreign);
}

TEST_F(Startup, ARecordThatCannotBeAConfigurationIsSaidAndLeftForTheDefaults) {
    const QByteArray sound = read_file(folder.path("config.chu"));
    const struct {
        const char* what;
        QByteArray record;
    } cases[] = {
        {"empty", ""},
        {"overwritten", QByteArray(60, '\xFF')},
        {"no station mode", QByteArray(sound).replace(31, 4, "chul")},
        {"a line flag that is no digit", QByteArray(sound).replace(0, 1, "Y")},
        {"a number of units that is no digit", QByteArray(sound).replace(4, 1, " ")},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        write_file(folder.path("config.chu"), each.record);
        dialogs.ok(" 환경 화일 내용 이상 ", [&](QMessageBox& box) {
            EXPECT_THAT(box.text(), Says(QDir::toNativeSeparators(folder.path("config.chu"))));
        });
        Running<> console(plant);
        EXPECT_TRUE(console.started && dialogs.all_seen());
        EXPECT_EQ(console->config.units(), 0);
        EXPECT_EQ(console->config.ch_zepo, "");
        EXPECT_EQ(console->config.sha_d, "G:") << "the defaults of a missing file";
    }

    const Folder office = plant.folder(Role::Status);
    write_file(office.path("config.zep"), "garbage");
    dialogs.ok("config.zep").no(" 메인 컴퓨터가 꺼져 있읍니다!. 이 컴퓨터로 작업 하시 겠습니까?");
    EXPECT_FALSE(Running<>(plant, Role::Status).started);
    EXPECT_TRUE(dialogs.all_seen());
}

TEST_F(Startup, EndsWithoutTheShippingServerButNotWithoutTheSalesServer) {
    const QString message = "출하 서버에 연결할 수 없습니다.";
    plant.set_ini("database", "sales", "Driver=PostgreSQL Unicode;Server=127.0.0.1;Port=1");
    dialogs.ok(message);
    {
        Running<> usable(plant);
        EXPECT_EQ(usable->chul_yejung.size(), 8);
        EXPECT_EQ(error_of([&] { usable->im_ger.requery(); }), Error::NotConnected);
    }

    plant.set_ini("database", "shipping", "sqlite:missing.db");
    dialogs.ok(message, [](QMessageBox& box) { EXPECT_EQ(box.windowTitle(), "D/B Server Connect Error"); });
    EXPECT_FALSE(Running<>(plant).started);
    EXPECT_FALSE(folder.exists("missing.db"));

    // A data source on PostgreSQL's ANSI driver is refused before it is reached, and the day log says what to use.
    plant.set_ini("database", "shipping", "Driver=PostgreSQL ANSI;Server=127.0.0.1;Port=1;Database=plant");
    dialogs.ok(message);
    EXPECT_FALSE(Running<>(plant).started);
    EXPECT_THAT(from_codepage(read_file(folder.path("SEDBF\\SE260305.TXT"))),
                Says("데이터 원본의 드라이버를 \"PostgreSQL Unicode\"로 바꾸십시오."));
}

TEST_F(Startup, TheErrorDialogNamesTheFailureAndNoEndsTheProgram) {
    Running<> console(plant);
    const int line = __LINE__ + 1;
    const auto failing = [&] { console->nhnd.execute("DELETE FROM absent"); };
    dialogs.no(
        "이 상  번 호: 302\n이 상  내 용: no such table: absent\n발 생  라 인: DELETE FROM absent\n행   번   호: " +
            QString::number(line) + "\n프로그램이름: TestBody (startup_test.cpp)\n\n계속 하시겠습니까?",
        [](QMessageBox& box) {
            press(Qt::Key_Escape);
            EXPECT_TRUE(box.isVisible()) << "a stray Esc must not end the program";
            EXPECT_THAT(box.defaultButton()->text(), Says("예"));
            save_picture(&box, "err_chk");
        });
    EXPECT_FALSE(console->user.attempt(failing));
    EXPECT_TRUE(console.ended_at_once);
}

TEST_F(Startup, TheErrorDialogShowsAWholeStatementWithinTheScreen) {
    Running<> console(plant);
    QString conditions;
    for (int code = 1; code <= 150; ++code)
        conditions += QString(" OR (CODE = %1 AND SAHO <> '거래처 %1')").arg(code);
    const QString statement = "SELECT CODE, SAHO, HYUN FROM absent\n WHERE DATE = '2026-03-05' AND (1 = 0" +
                              conditions + ") AND CNO = '8422'";
    // What the driver says of a server that was stopped under an idle connection, on a line of its own.
    const QString last_words = "출하 서버와의 연결이 끊어졌습니다: FATAL: terminating connection due to administrator "
                               "command server closed the connection unexpectedly This probably means the server "
                               "terminated abnormally before or while processing the request. ; Error while "
                               "preparing parameters";
    const struct {
        QString message, statement;
        bool scrolls;
    } cases[]{{"no such table: absent", statement, true},
              {last_words,
               "SELECT CODE, SAHO, HYUN, SCODE, HCODE, DATE, YE, CH, JAN, BCODE, BHAP FROM yejung WHERE "
               "DATE = ? ORDER BY DATE, CODE",
               false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.message.toStdString());
        dialogs.yes("\n발 생  라 인: " + each.statement + "\n행   번   호: ", [&](QMessageBox& box) {
            const QRect screen = box.screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(box.frameGeometry())) << qPrintable(QString("%1,%2 %3x%4 in %5x%6")
                                                                                .arg(box.frameGeometry().x())
                                                                                .arg(box.frameGeometry().y())
                                                                                .arg(box.frameGeometry().width())
                                                                                .arg(box.frameGeometry().height())
                                                                                .arg(screen.width())
                                                                                .arg(screen.height()));
            auto* part = find<QTextEdit>(&box, "long_part");
            EXPECT_EQ(part->toPlainText(), each.statement);
            EXPECT_EQ(part->verticalScrollBar()->isVisible(), each.scrolls);
            auto* before = find<QLabel>(&box, "before");
            EXPECT_EQ(before->text(), "이 상  번 호: 302\n이 상  내 용: " + each.message);
            const bool whole = before->wordWrap() ? before->height() >= before->heightForWidth(before->width())
                                                  : before->sizeHint().width() <= before->width();
            EXPECT_TRUE(whole) << "a long message is cut";
            EXPECT_THAT(shown(&box, "caption"), Says("발 생  라 인:"));
            EXPECT_THAT(shown(&box, "after"), Says("계속 하시겠습니까?"));
            EXPECT_EQ(box.focusWidget(), box.button(QMessageBox::Yes));
            press(Qt::Key_Tab);
            EXPECT_EQ(box.focusWidget(), box.button(QMessageBox::No));
            press(Qt::Key_Tab);
            EXPECT_EQ(box.focusWidget(), part) << "the keyboard scrolls it";
            press(Qt::Key_Tab);
            save_picture(&box, each.scrolls ? "err_chk_long" : "err_chk_lost");
        });
        EXPECT_FALSE(console->user.attempt([&] {
            if (each.scrolls) // As the server refuses it.
                console->nhnd.execute("\n  " + each.statement + "  \n");
            throw Error(Error::ServerRefused, each.message, each.statement);
        }));
    }
    EXPECT_FALSE(console.ended_at_once);
}

TEST_F(Startup, TheErrorDialogShowsNoPassword) {
    Running<> console(plant);
    const std::vector<std::pair<QString, QString>> secrets{
        {"출하 서버에 연결할 수 없습니다: Driver={PostgreSQL Unicode};Server=db;UID=factory;PWD={s3;cr}}et};",
         "Driver={PostgreSQL Unicode};Server=db;UID=factory;PWD={s3;cr}}et};"},
        {"내려받지 못했습니다: Error transferring http://plant:s3cret@10.1.1.1/version.xml - server replied: Not Found",
         "GET https://plant:s3cret@update.example/setup"},
        {"트럭 서버: DSN=트럭;Password=s3cret", "ALTER ROLE factory PASSWORD 's3cr''et'"},
        {"내려받지 못했습니다: https://update.example/setup?user=plant&password=s3cret&part=2 - Not Found",
         "GET https://update.example/setup?pwd=s3cret"}};
    for (const auto& [message, statement] : secrets) {
        dialogs.yes("이 상  번 호: 301", [&](QMessageBox& box) {
            EXPECT_FALSE(box.text().contains("s3")) << box.text().toStdString();
            EXPECT_THAT(box.text(), Says("***"));
            if (message.contains("part=2")) {
                EXPECT_THAT(box.text(), Says("password=***&part=2 - Not Found")) << "the rest of the address stays";
            }
        });
        console->user.attempt([&] { throw Error(Error::NotConnected, message, statement); });
    }
}

TEST_F(Startup, TheDayLogKeepsTheNameOfItsStartDayAndEveryLineThatCouldNotBeWrittenAtOnce) {
    Running<> console(plant);
    editlog(console.station(), "one");
    plant.clock.time = {{2026, 3, 6}, {0, 0, 5}};
    editlog(console.station(), "two");
    EXPECT_EQ(read_file(folder.path("SEDBF\\SE260305.TXT")), "09:30:00  one\r\n00:00:05  two\r\n");
    QDir(folder.path("sedbf")).removeRecursively();
    EXPECT_FALSE(editlog(console.station(), "kept"));
    plant.clock.time = {{2026, 3, 6}, {0, 0, 9}};
    EXPECT_FALSE(editlog(console.station(), "also kept"));

    // Once the log can be written again, the kept lines come first, with the times at which they came.
    QDir().mkpath(folder.path("sedbf"));
    plant.clock.time = {{2026, 3, 6}, {0, 1, 0}};
    EXPECT_TRUE(editlog(console.station(), "three"));
    EXPECT_TRUE(editlog(console.station(), "four"));
    EXPECT_EQ(read_file(folder.path("SEDBF\\SE260305.TXT")),
              "00:00:05  kept\r\n00:00:09  also kept\r\n00:01:00  three\r\n00:01:00  four\r\n");
}

TEST(DataSources, TheDefaultKoreanNamesConnectAndThePasswordIsStoredNowhere) {
    Plant plant(Backend::PostgreSQL, Plant::Sample);
    const Folder folder = plant.folder();
    QString sources;
    for (const char* key : {"shipping", "sales"})
        sources += "[" + default_source(key) + "]\n" +
                   plant.source(key).replace(';', '\n').replace("Server=", "Servername=") + "\n";
    write_file(folder.path("odbc.ini"), sources.toUtf8());
    qputenv("ODBCINI", folder.path("odbc.ini").toUtf8());
    const QByteArray password = qgetenv("PLANT_DB_PASSWORD");
    EXPECT_FALSE(read_file(folder.path("station.ini")).contains(password));
    QFile::remove(folder.path("station.ini"));

    Dialogs dialogs;
    // Without station.ini tickets go to the default printer, and where there is no print system that is said.
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    dialogs.ok("송장을 기본 프린터로 인쇄할 수 없습니다.\n\n인쇄 시스템(CUPS)이 돌고 있지 않습니다");
    Running<> console(plant);
    EXPECT_TRUE(dialogs.all_seen());
    EXPECT_EQ(console->chul_yejung.size(), 8);
    EXPECT_EQ(console->im_ger.size(), 9);

    qputenv("PLANT_DB_PASSWORD", "wr;ong}");
    const std::optional<Error> refused = failure_of([&] { Database().connect(console->source("sales")); });
    qputenv("PLANT_DB_PASSWORD", password);
    ASSERT_TRUE(refused);
    EXPECT_THAT(refused->what(), testing::Not(Says("wr;ong")));
}

TEST(DataSources, ARefusedServerIsExplainedOnStandardErrorAndInTheConsolesDayLog) {
    Plant plant(Backend::PostgreSQL);
    Dialogs dialogs;
    const QString message = "출하 서버에 연결할 수 없습니다.";
    const auto told = [&] {
        dialogs.ok(message, [&](QMessageBox& box) { EXPECT_EQ(box.text(), message) << "the box keeps its text"; });
    };
    const auto started = [&](Role role, QString* said) {
        testing::internal::CaptureStderr();
        const bool started = Running<>(plant, role).started;
        *said = QString::fromStdString(testing::internal::GetCapturedStderr());
        return started;
    };
    const Folder console = plant.folder(), office = plant.folder(Role::Status);
    const QString day_log = "SEDBF\\SE260305.TXT";

    // A station that has no password to give, as where no credential store answers.
    const QByteArray password = qgetenv("PLANT_DB_PASSWORD");
    qputenv("PLANT_DB_PASSWORD", "");
    QString said;
    told();
    EXPECT_FALSE(started(Role::Console, &said));
    const QString line = from_codepage(read_file(console.path(day_log)));
    EXPECT_TRUE(line.startsWith("09:30:00  출하 서버에 연결할 수 없습니다: ")) << line.toStdString();
    EXPECT_TRUE(line.endsWith(" failed: fe_sendauth: no password supplied\r\n")) << line.toStdString();
    EXPECT_EQ(line.count('\n'), 1);
    EXPECT_THAT(said, Says(": " + line.sliced(10).chopped(2) + "\n"));

    told();
    EXPECT_FALSE(started(Role::Status, &said));
    EXPECT_THAT(said, Says(": 출하 서버에 연결할 수 없습니다: "));
    EXPECT_THAT(said, Says("fe_sendauth: no password supplied\n"));
    EXPECT_THAT(QDir(office.path("SEDBF")).entryList({"*.TXT", "*.txt"}, QDir::Files), testing::IsEmpty())
        << "the office keeps no log";
    EXPECT_EQ(from_codepage(read_file(console.path(day_log))), line);
    qputenv("PLANT_DB_PASSWORD", password);

    // Without the sales database the console starts, and says why too.
    plant.set_ini("database", "sales", "no_such_source");
    told();
    EXPECT_TRUE(started(Role::Console, &said));
    const QString why = "영업 서버에 연결할 수 없습니다: [unixODBC][Driver Manager]Data source name not found and no "
                        "default driver specified";
    EXPECT_EQ(read_file(console.path(day_log)), to_codepage(line + "09:30:00  " + why + "\r\n"));
    EXPECT_THAT(said, Says(": " + why + "\n"));
    EXPECT_TRUE(dialogs.all_seen());
}

} // namespace
} // namespace remicon
