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
    ASSERT_TRUE(disk.why_not().isEmpty()) << disk.why_not().toStdString();
    const QByteArray big(8192, 'y');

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
    const std::map<QString, QByteArray> before = contents(folder);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const std::optional<Error> error = failure_of(each.write);
        ASSERT_TRUE(error) << "a failed write is reported as a failure";
        EXPECT_EQ(error->code(), Error::FileUnwritable);
        EXPECT_THAT(error->message(), Says("디스크가 가득 찼습니다"));
        EXPECT_THAT(error->message(), Says(each.file));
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

} // namespace
} // namespace remicon
