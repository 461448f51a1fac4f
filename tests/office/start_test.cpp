/*
 * Brings a station up against a local server and checks what it asks, downloads, runs and leaves
 * behind. The tests arrange settings, server files and folders first, then queue on dialogs the
 * answers to the boxes they expect, and only then start the station, because the boxes open inside
 * that call. starts() tells whether the station came up; it does not when the question about the
 * main computer is declined. The later tests keep a station running and call the release check,
 * the drive display and the archive functions on it directly.
 */
#include "office_start.h"
#include "platform/system/drives.h"
#include "tools/ui/drive_check.h"

#include <QElapsedTimer>
#include <QProgressBar>

namespace remicon {
namespace {

// A version is offered when it differs from the recorded one, not only when it is higher: 1.125 is
// still offered after 2.5 was declined. Declining records the version too, with two decimals, so
// 1.125 ends up as 1.13.
TEST_F(OfficeStart, EveryOtherVersionIsOfferedOnce) {
    set_up_publisher();
    set_ini("makers", "telephone", "02-555-0199");
    for (const char* version : {"2.5", "1.125"}) {
        publish(version, "/setup", "new");
        dialogs.no(offer, [](QMessageBox& box) { EXPECT_EQ(box.windowTitle(), "가온빛 02-555-0199"); });
        // One answer is queued for two starts, so the second has to come up without asking again.
        EXPECT_TRUE(starts() && starts());
    }
    EXPECT_EQ(stored("Version"), "1.13");
    EXPECT_EQ(stored("LastVersionCheck"), "2026.03.05");
}

TEST_F(OfficeStart, ASignedReleaseIsHandedToTheScriptWhateverItsName) {
    set_up_publisher();
    // Decoded, this path reads /../../station.ini. The download must still land under the fixed
    // name VAVERE.EXE, as the content check below shows.
    publish("2", "/..%2F..%2Fstation.ini", "new");
    dialogs.yes(offer);
    const Running<> office(plant, Role::Status);
    EXPECT_TRUE(!office.started && office.is_updating());
    // The launched script writes this file and may still be at work when the constructor returns,
    // hence the wait. It is an assertion because the next check reads the file.
    ASSERT_TRUE(wait_until([&] { return folder.exists("started"); }));
    EXPECT_EQ(QString(read_file(folder.path("started"))),
              "CodeUpdate.vbs\nZEZUV.EXE\n" + folder.root() + "/VAVERE.EXE /auto " + folder.root() + "\nZEZUV\n");
    EXPECT_EQ(read_file(folder.path("VAVERE.EXE")), "new");
    EXPECT_EQ(stored("Version"), "2.00");
}

TEST_F(OfficeStart, NothingUnsignedIsStoredOrRun) {
    set_up_publisher();
    // Each entry pairs a way to spoil a release with words that the error box must contain. The
    // emptied public key has to stay last, since the loop has no step that puts it back.
    const std::vector<std::pair<std::function<void()>, QString>> faults{
        {[&] { server.files["/setup"] = "forged"; }, "서명이 맞지"},
        {[&] { server.files["/setup.sig"] = ""; }, "서명이 맞지"},
        {[&] { server.files.remove("/setup.sig"); },
         "서명되지 않은 판입니다: 서버에 서명 파일이 없습니다.\n" + server.address("/setup.sig")},
        {[&] { server.files.remove("/setup"); }, "내려받지 못했습니다"},
        // An old release, signed as what it is, passed off as a newer one.
        {[&] { publish("7", "/setup", "old", "1.00"); }, "서명이 맞지"},
        {[&] { set_ini("update", "public_key", ""); }, "공개 키"}};
    // The six turns publish versions 1 to 6, so the 7 published inside one of the faults coincides
    // with none of them.
    for (int version = 1; const auto& [fault, text] : faults) {
        SCOPED_TRACE(text.toStdString());
        // Publishing comes before the fault, which then changes a release that was complete.
        publish(QString::number(version++), "/setup", "new");
        fault();
        for (int start = 0; start < 2; ++start) { // Not taken, so offered again.
            dialogs.yes(offer);
            dialogs.ok(text, [](QMessageBox& box) { EXPECT_EQ(box.windowTitle(), "Download Error"); });
            // A refused update does not keep the station from starting. Version stays empty, and
            // so the second start makes the same offer.
            EXPECT_TRUE(starts());
            EXPECT_FALSE(folder.exists("VAVERE.EXE") || folder.exists("started"));
            EXPECT_EQ(stored("Version"), "");
        }
    }
}

TEST_F(OfficeStart, AFailedDownloadNamesItsAddressWithoutThePassword) {
    set_up_publisher();
    publish("2", "/setup", "new");
    server.files.remove("/setup");
    // The release address becomes relative, so it is resolved against the address of version.xml
    // and inherits the user name and password put there below. The error text must then mask the
    // password but may keep the name.
    server.files["/version.xml"].replace(server.address("/setup").toUtf8(), "setup");
    IniFile(folder.path("SampleApp.ini"))
        .set_value("Main", "VersionUpdateUrl", server.address("/version.xml").replace("//", "//plant:s3cret@"));
    dialogs.yes(offer);
    dialogs.ok("내려받지 못했습니다", [](QMessageBox& box) {
        EXPECT_FALSE(box.text().contains("s3cret")) << box.text().toStdString();
        EXPECT_THAT(box.text(), Says("//plant:***@127.0.0.1:"));
    });
    EXPECT_TRUE(starts());
}

TEST_F(OfficeStart, ADownloadShowsItsProgressAndCanBeCancelled) {
    set_up_publisher();
    publish("2", "/slow", QByteArray(4000, 'x'));
    QTimer watching;
    // The download form is open while starts() is still running, so the checks run from a timer in
    // its event loop. Ticks that find no form, or a count other than 2,000 bytes, do nothing.
    watching.callOnTimeout([&] {
        QWidget* form = QApplication::activeWindow();
        if (!form || form->objectName() != "download" || shown(form, "count") != "2,000 of 4,000 bytes")
            return;
        // Stopping first keeps a later tick from repeating the checks and the click on cancel.
        watching.stop();
        EXPECT_EQ(form->findChild<QProgressBar*>()->value(), 50);
        // The arriving bytes go to a file with a longer name ending in ~, so VAVERE.EXE itself
        // does not exist until the download is complete.
        const QFileInfoList arriving = QDir(folder.root()).entryInfoList({"VAVERE.EXE.*~"}, QDir::Files);
        EXPECT_TRUE(arriving.size() == 1 && arriving.front().size() == 2000) << "on the disk as it comes";
        save_picture(form, "download");
        click(find(form, "cancel"));
    });
    watching.start(20);
    dialogs.yes(offer).ok("취소");
    EXPECT_TRUE(starts());
    EXPECT_FALSE(folder.exists("VAVERE.EXE"));
}

TEST_F(OfficeStart, ASilentOrStrangeServerIsPassedOverAndTheNoteShownOnce) {
    server.files = {{"/page", "<html><version>2</version></html>"}, {"/bare", "<?xml version=\"1.0\"?><update/>"}};
    write_file(folder.path("update.dat"), "\xBB\xF5 \xC6\xC7"); // In the code page.
    // A single answer is queued for the four starts below: the first shows the note, the others
    // must not.
    dialogs.ok("새 판");
    for (const char* path : {"/page", "/bare", "/none", "/mute"}) {
        look_for_updates_at(path);
        QElapsedTimer watch;
        watch.start();
        EXPECT_TRUE(starts());
        EXPECT_LT(watch.elapsed(), 15'000) << "a loaded machine is slow, but the usual time-out is twice this";
    }
    EXPECT_EQ(stored("Version"), "");

    // Of a start-up, the check itself waits for a server that does not answer less than three seconds.
    Running<> office(plant, Role::Status);
    // The clock starts once the station is up, so only the direct call is measured. The address is
    // still /mute, the last one set in the loop.
    QElapsedTimer watch;
    watch.start();
    EXPECT_FALSE(release_to_offer(office.station()));
    EXPECT_LT(watch.elapsed(), 3000);
}

TEST_F(OfficeStart, TheShareIsMappedWithItsPasswordOffTheCommandLine) {
    const QString question = " 메인 컴퓨터가 꺼져 있읍니다!. 이 컴퓨터로 작업 하시 겠습니까?";
    plant.configure(37, "G", Role::Status);
    set_ini("drives", "H", "share");
    // The answers are used in this order: No ends the first start, Yes lets the second go on with
    // this computer.
    dialogs.no(question).yes(question);
    EXPECT_FALSE(starts());
    EXPECT_TRUE(starts());

    using namespace drive;
    Row row(file().structure);
    // The field has to be written drive::drive, because the plain name would also find the
    // namespace.
    row.set(이름, "main").set(drive::drive, "H").set(drive1, "자료").set(id, "office").set(pw, "a,b secret");
    LocalTable::create(folder.path(file().path), file().structure,
                       {Row(row).set(종류, " 시험실"), Row(row).set(종류, "영업").set(drive::drive, "K")});
    set_ini(
        "drives", "mount_helper",
        script("helper", "echo \"$*|$USER|$PASSWD\" >> \"$2/calls\"; touch \"$2/raze_mdbf.dbc\" \"$2/raze_kdbf.dbc\""));
    EXPECT_EQ(Running<>(plant, Role::Status)->config.sha_d, "H:");
    plant.configure(37, "H", Role::Status);
    EXPECT_TRUE(starts());
    // The password, comma and blank included, arrives through the environment and not among the
    // arguments. There is one line for two starts: the second finds the share in place and does
    // not mount it again.
    EXPECT_EQ(QString(read_file(folder.path("share/calls"))),
              "//main/자료 " + folder.path("share") + "|office|a,b secret\n");
}

TEST_F(OfficeStart, TheDriveDisplayGoesOnPastADriveThatIsNotReady) {
    set_ini("drives", "A", "nowhere");
    set_ini("drives", "G", "temp");
    Running<> office(plant, Role::Status);
    dialogs.ok("Number of Drives : 3\n").ok("DriveType_______:0\nDriveState______:Not Ready\n").ok("Volume Name_____:");
    dialogs.ok("FileSystem______:", [](QMessageBox& box) {
        // At least fourteen characters follow the label, blanks or digits, and the last must be a
        // digit.
        EXPECT_THAT(box.text().toStdString(), testing::ContainsRegex("Total Size______:[ 0-9]{13}[0-9]+\nFree Space"));
    });
    drv_chk(office.station());
}

TEST_F(OfficeStart, ArchivesNeedThePasswordAndStayInTheirFolder) {
    Running<> office(plant, Role::Status);
    const Station& station = office.station();
    write_file(folder.path("bmpico/자료.txt"), QByteArray(50'000, 'a'));
    write_file(folder.path("bmpico/empty"), "");
    // Without a password in the settings nothing is packed and the result is -1. Otherwise the
    // result is the number of files, and the empty one counts.
    EXPECT_EQ(zipfiles(station, "all.zip", "bmpico"), -1);
    set_ini("zip", "password", "암호");
    EXPECT_EQ(zipfiles(station, "all.zip", "bmpico"), 2);
    EXPECT_EQ(unzipfiles(station, "all.zip", "out"), 2);
    EXPECT_EQ(read_file(folder.path("out/자료.txt")), QByteArray(50'000, 'a'));
    set_ini("zip", "password", "other");
    EXPECT_EQ(unzipfiles(station, "all.zip", "wrong"), -1);
    EXPECT_FALSE(folder.exists("wrong/자료.txt"));

    // Packs a good entry ahead of the one under test. If a bad entry were noticed only on reaching
    // it, sub/good would already be unpacked, so the absence of out/sub shows that the whole
    // archive is refused beforehand.
    const auto unzip_with = [&](const QString& entry) {
        output_of("python3", {"-c",
                              "import sys, zipfile\nwith zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                              " z.writestr('sub/good', 'x'); z.writestr(sys.argv[2], 'x')",
                              folder.path("other.zip"), entry});
        return unzipfiles(station, "other.zip", "out");
    };
    // The link leads from inside the target folder back to its parent, so link/evil looks harmless
    // by name and yet would be written outside.
    QFile::link(folder.root(), folder.path("out/link"));
    for (const QString& entry : QStringList{"../evil", "sub\\..\\..\\evil", folder.path("evil"), "link/evil"})
        EXPECT_EQ(unzip_with(entry), -1) << entry.toStdString();
    EXPECT_FALSE(folder.exists("evil") || folder.exists("out/sub"));
    // A folder entry is created but not counted, so the result is 1 for sub/good alone.
    EXPECT_EQ(unzip_with("more/"), 1);
    EXPECT_TRUE(folder.exists("out/sub/good") && folder.exists("out/more"));
}

} // namespace
} // namespace remicon
