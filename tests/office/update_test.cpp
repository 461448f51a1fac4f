/*
 * Checks the limits of an update: how much is downloaded, what happens when its script cannot run,
 * how the note left in update.dat is shown, and which shares are mounted at the start. The
 * expected boxes are queued before each start, because they open inside it. A failed update must
 * leave neither a program file nor a recorded version, so that the next start offers it again. A
 * note, in contrast, must be gone after one start whatever it was.
 */
#include "office_start.h"
#include "platform/system/drives.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScreen>
#include <QTextEdit>

#include <sys/stat.h>

namespace remicon {
namespace {

TEST_F(OfficeStart, ADownloadStopsWhereItPassesTheStatedSize) {
    set_up_publisher();
    const struct {
        // The stated size counts units of 1024 bytes, so 195 allows 199,680 bytes and 1 allows
        // 1,024. The 200,000 bytes of /large are far beyond the latter.
        QString path, filesize;
        QByteArray content;
    } cases[]{{"/endless", "195", {}}, {"/large", "1", QByteArray(200'000, 'x')}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path.toStdString());
        publish("3", each.path, each.content, {}, each.filesize);
        dialogs.yes("업데이트 버젼이 있읍니다. 다운 받으시겠습니까?? (" + each.filesize + "kb)");
        dialogs.ok("파일이 너무 큽니다.", [](QMessageBox& box) { EXPECT_EQ(box.windowTitle(), "Download Error"); });
        EXPECT_TRUE(starts());
        EXPECT_FALSE(folder.exists("VAVERE.EXE") || folder.exists("started"));
        // The pattern also matches a partly downloaded file, whose name begins the same way.
        EXPECT_TRUE(QDir(folder.root()).entryList({"VAVERE.EXE*"}).isEmpty());
    }
    // What the station took before it stopped, and what the loopback held for it then.
    EXPECT_LT(server.endless_sent, 8 << 20);

    // However large the stated size, no release is let past a gigabyte, on the disk or then in memory.
    publish("5", "/endless-stated", {}, {}, "100000000000");
    dialogs.yes("업데이트 버젼이 있읍니다. 다운 받으시겠습니까?? (100,000,000,000kb)")
        .ok("파일이 너무 큽니다.", [](QMessageBox& box) { EXPECT_EQ(box.windowTitle(), "Download Error"); });
    // The counter still holds what the first case sent, so only its growth matters here.
    const qint64 sent_before = server.endless_sent;
    EXPECT_TRUE(starts());
    EXPECT_EQ(server.endless_sent, sent_before) << "refused before a byte came";
    EXPECT_TRUE(QDir(folder.root()).entryList({"VAVERE.EXE*"}).isEmpty());

    // The size as stated, to the byte, passes.
    publish("4", "/exact", QByteArray(2048, 'x'), {}, "2");
    dialogs.yes("업데이트 버젼이 있읍니다. 다운 받으시겠습니까?? (2kb)");
    // A false result is the good outcome here: the update was taken on, so the station does not
    // come up.
    EXPECT_FALSE(starts());
    EXPECT_EQ(read_file(folder.path("VAVERE.EXE")).size(), 2048);
}

TEST_F(OfficeStart, WithoutTheScriptingHostTheUpdateIsOfferedAgain) {
    set_up_publisher();
    set_ini("update", "scripting_host", "WSCRIPT");
    publish("2", "/setup", "new");
    const QString said = "업데이트를 실행하지 못했습니다: 업데이트 스크립트를 실행할 프로그램 WSCRIPT 을(를) 시작할 수 "
                         "없습니다.\nstation.ini 의 [update] scripting_host 에 그 프로그램을 지정하세요.";
    for (int start = 0; start < 2; ++start) {
        dialogs.yes(offer).ok(said, [](QMessageBox& box) { EXPECT_EQ(box.icon(), QMessageBox::Warning); });
        EXPECT_TRUE(starts());
        // The download itself succeeded, so the program file has to be removed again when the
        // script cannot be started.
        EXPECT_FALSE(folder.exists("VAVERE.EXE"));
        EXPECT_EQ(stored("Version"), "");
    }
}

TEST_F(OfficeStart, TheNoteIsReadOnlyFromAFileAndAtMostOnce) {
    QByteArray noise(1 << 20, Qt::Uninitialized);
    // The fixed seed gives the same bytes on each run. The count is in 32-bit numbers, 262,144 of
    // them for 1 MiB.
    QRandomGenerator(27).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    const struct {
        QString name;
        // An ASSERT_ inside these functions leaves only the function itself, so the loop goes on
        // with the case even when the file could not be made.
        std::function<void(const QString&)> make;
    } cases[]{{"pipe", [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0); }},
              {"device", [](const QString& path) { ASSERT_TRUE(QFile::link("/dev/zero", path)); }},
              {"noise", [&](const QString& path) { write_file(path, noise); }},
              // Whoever can write the folder would have the station show a file that only its user may read.
              {"link", [&](const QString& path) { ASSERT_TRUE(QFile::link(folder.path("station.ini"), path)); }}};
    const QString path = folder.path("update.dat");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name.toStdString());
        each.make(path);
        // Only the noise is a real file, so only it gets an answer queued; the other three must be
        // dropped without a box.
        if (each.name == "noise")
            dialogs.ok("\n\n(내용이 길어 앞부분만 보입니다.)\n", [&](QMessageBox& box) {
                EXPECT_FALSE(QFileInfo::exists(path)) << "gone before it shows, so a station ended meanwhile";
                const QRect screen = box.screen()->availableGeometry();
                EXPECT_TRUE(screen.contains(box.frameGeometry()))
                    << box.frameGeometry().width() << "x" << box.frameGeometry().height();
                EXPECT_LE(find<QTextEdit>(&box, "long_part")->toPlainText().size(), 4096);
                save_picture(&box, "update_note_cut");
            });
        QElapsedTimer watch;
        watch.start();
        EXPECT_TRUE(starts());
        EXPECT_LT(watch.elapsed(), 10'000);
        // exists() follows a link and is false for one whose target is missing, so the link itself
        // is asked about too.
        EXPECT_FALSE(QFileInfo(path).exists() || QFileInfo(path).isSymLink())
            << "erased, so as not to hold up the next";
        // Erasing must take the link and not what it points to, here the device and the settings.
        EXPECT_TRUE(QFileInfo::exists("/dev/zero"));
        EXPECT_TRUE(folder.exists("station.ini"));
    }

    // A note of a few lines is shown as it stands, its Korean cut nowhere.
    write_file(path, "업데이트가 끝났습니다.\r\n새 판: 2.00");
    // The line ends become plain newlines, and one is added after the last line.
    dialogs.ok("업데이트가 끝났습니다.\n새 판: 2.00\n", [](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "가온빛");
        EXPECT_EQ(box.icon(), QMessageBox::Information);
    });
    EXPECT_TRUE(starts());
    EXPECT_FALSE(folder.exists("update.dat"));
}

TEST_F(OfficeStart, AShareWhoseComputerNameHoldsASlashIsRefused) {
    plant.configure(37, "G", Role::Status);
    set_ini("drives", "H", "share");
    set_ini("drives", "K", "other");
    using namespace drive;
    Row row(file().structure);
    row.set(종류, "시험").set(drive1, "자료").set(id, "office").set(pw, "secret");
    // A mount address is built as //computer/share. With this name it would read //evil/c$/자료,
    // which asks the computer evil for its share c$ instead.
    LocalTable::create(
        folder.path(file().path), file().structure,
        {Row(row).set(이름, "main").set(drive::drive, "H"), Row(row).set(이름, "evil/c$").set(drive::drive, "K")});
    set_ini("drives", "mount_helper",
            script("helper", "echo \"$*\" >> \"$2/calls\"; touch \"$2/raze_mdbf.dbc\" \"$2/raze_kdbf.dbc\""));
    dialogs.ok(
        "공유 폴더 \\\\evil/c$\\자료 를 드라이브 K: 에 연결하지 않았습니다.\ntdbf\\DRIVE 의 컴퓨터 이름 \"evil/c$\" 에 / "
        "나 \\ 가 있습니다.",
        [](QMessageBox& box) { EXPECT_EQ(box.icon(), QMessageBox::Warning); });
    EXPECT_EQ(Running<>(plant, Role::Status)->config.sha_d, "H:");
    // The helper logs into the folder it mounts, so each share has a calls file of its own. The
    // refusal of K: must not keep H: from being mounted.
    EXPECT_EQ(QString(read_file(folder.path("share/calls"))), "//main/자료 " + folder.path("share") + "\n");
    EXPECT_FALSE(folder.exists("other/calls"));
}

} // namespace
} // namespace remicon
