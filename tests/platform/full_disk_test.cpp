/*
 * Fills a small mounted disk and checks that a write which no longer fits leaves the old bytes in
 * place and reports which file failed. Each test writes its files into a plain folder first, then
 * hands that folder to SmallDisk, and is skipped where the disk cannot be mounted. The first test
 * runs one list of writes twice, on the full disk and again with space freed. The second follows a
 * table that keeps a spare file beside it and can therefore be rewritten with no space left.
 */
#include "platform/system/files.h"
#include "platform/system/ini_file.h"
#include "platform/table/local_table.h"
#include "support/small_disk.h"
#include "support/testing.h"

#include <QTemporaryDir>

namespace remicon {
namespace {

constexpr Text name{"NAME", 20};
constexpr Memo note{"NOTE"};

/// Every file of the folder with its bytes, but the ballast.
std::map<QString, QByteArray> contents(const QString& folder) {
    std::map<QString, QByteArray> files;
    // Hidden files are listed too, so a temporary file left under a dotted name would show as a
    // difference between two snapshots.
    for (const QString& file : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (file != ".ballast" && file != ".locks")
            files[file] = read_file(QDir(folder).filePath(file));
    return files;
}

TEST(FullDisk, AFileThatCannotBeWrittenWholeStaysAsItWasAndTheDiskIsNamed) {
    QTemporaryDir root;
    const QString folder = root.filePath("disk");
    QDir().mkpath(folder);
    const QString table = QDir(folder).filePath("queue.dbf"), ini = QDir(folder).filePath("station.ini"),
                  plain = QDir(folder).filePath("REPORT.txt"), log = QDir(folder).filePath("SE260305.TXT");
    LocalTable::create(table, {name, note}, {Row({name, note}).set(name, "first").set(note, "old note")});
    IniFile(ini).set_value("devices", "printer", "printed");
    write_file(plain, "old ticket");
    write_file(log, "09:30:00  event 1 rcv:->\r\n");

    SmallDisk disk(folder, 96);
    if (!disk.is_mounted())
        GTEST_SKIP() << disk.why_not().toStdString();
    // A disk that is mounted but still gives a reason fails the test instead of skipping it.
    ASSERT_TRUE(disk.why_not().isEmpty()) << disk.why_not().toStdString();
    const QByteArray big(8192, 'y');

    // Each write opens its file anew, so the same closure can run again after the disk is freed.
    // The file text is what the error message must contain; "queue." fits the table as well as its
    // memo file, whichever of them runs out of space.
    const struct {
        const char* what;
        QString file;
        std::function<void()> write;
    } cases[] = {
        {"a table and its memo file", "queue.",
         [&] {
             LocalTable open(table);
             open.update(open.first(), Row(open.first()).set(name, "second").set(note, QString(big)));
         }},
        {"a settings file", "station.ini", [&] { IniFile(ini).set_value("devices", "printer", QString(big)); }},
        {"a plain file", "REPORT.txt", [&] { write_file(plain, big); }},
        {"a line of the day log", "SE260305.TXT", [&] { append_to_file(log, big); }},
    };
    disk.fill();
    // Taken after the fill, so that a difference can come only from the failed writes.
    const std::map<QString, QByteArray> before = contents(folder);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const std::optional<Error> error = failure_of(each.write);
        // Has to stop the test, since the error is dereferenced in the checks that follow.
        ASSERT_TRUE(error) << "a failed write is reported as a failure";
        EXPECT_EQ(error->code(), Error::FileUnwritable);
        EXPECT_THAT(error->message(), Says("디스크가 가득 찼습니다"));
        EXPECT_THAT(error->message(), Says(each.file));
        EXPECT_THAT(error->program(), testing::Not(Says("files.cpp"))) << "the step that wrote is named";
        EXPECT_EQ(contents(folder), before) << "every file as it was, and nothing left half written beside them";
    }

    disk.free();
    for (const auto& each : cases)
        EXPECT_FALSE(failure_of(each.write)) << each.what << " once there is room again";
    EXPECT_EQ(LocalTable(table).first()[note], QString(big));
    EXPECT_EQ(IniFile(ini).value("devices", "printer"), QString(big));
    EXPECT_EQ(read_file(plain), big);
    EXPECT_TRUE(read_file(log).endsWith(big));
}

TEST(FullDisk, ATableThatKeepsRoomIsReplacedOnAFullDiskForAsLongAsItDoesNotGrow) {
    QTemporaryDir root;
    const QString folder = root.filePath("disk");
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath("queue.dbf");
    // Rows are named by mark and number: version("second", 3) gives second1, second2 and second3.
    // The column has a fixed width, so versions with equal row counts need equal space however
    // long the mark is.
    const auto version = [](const QString& mark, int count) {
        Rows rows;
        for (int number = 1; number <= count; ++number)
            rows.push_back(Row({name}).set(name, mark + QString::number(number)));
        return rows;
    };
    // Opens the table afresh on each call, so the names come from the disk and not from what the
    // table object remembers.
    const auto names = [&] { return lines_of(LocalTable(path).select(), {name}); };
    LocalTable::create(path, {name}, version("first", 3));

    SmallDisk disk(folder, 96);
    if (!disk.is_mounted())
        GTEST_SKIP() << disk.why_not().toStdString();
    ASSERT_TRUE(disk.why_not().isEmpty()) << disk.why_not().toStdString();
    LocalTable table(path);
    // Has to come before the fill, while there is still space to set aside.
    table.keep_room();
    disk.fill();
    // Each old version becomes the room for the next, so that this goes on for as long as the disk stays full.
    for (const QString mark : {"second", "third", "fourth"}) {
        SCOPED_TRACE(mark.toStdString());
        EXPECT_FALSE(failure_of([&] { table.rewrite(version(mark, 3)); }));
        EXPECT_EQ(names(), (QStringList{mark + "1", mark + "2", mark + "3"}));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"queue.dbf", "queue.dbf.room"}));
    }

    // 400 rows of a 20-character column take at least 8000 bytes, against 60 for the three rows
    // before. The refused rewrite must leave the fourth version readable.
    const std::optional<Error> grown = failure_of([&] { table.rewrite(version("fifth", 400)); });
    ASSERT_TRUE(grown) << "more than the room holds";
    EXPECT_THAT(grown->message(), Says("디스크가 가득 찼습니다"));
    EXPECT_EQ(names(), (QStringList{"fourth1", "fourth2", "fourth3"}));

    // Room taken by something else is set aside again once there is room.
    ASSERT_TRUE(QFile::remove(path + ".room"));
    // Fills the space that removing the spare file gave back; otherwise the sixth version could
    // simply be written there.
    disk.fill();
    EXPECT_TRUE(failure_of([&] { table.rewrite(version("sixth", 3)); }));
    disk.free();
    EXPECT_FALSE(failure_of([&] { table.rewrite(version("seventh", 3)); }));
    disk.fill();
    // Succeeds on a full disk only because the seventh rewrite, made with space free, set a new
    // spare file aside.
    EXPECT_FALSE(failure_of([&] { table.rewrite(version("eighth", 3)); }));
    EXPECT_EQ(names(), (QStringList{"eighth1", "eighth2", "eighth3"}));
}

} // namespace
} // namespace remicon
