/*
 * Checks rows, sorted lists and .dbf tables: what a field accepts, how a list keeps its place, and
 * what reaches the disk. Python libraries read files written here and write files read here, so an
 * error shared by our reader and writer still shows. Tables live in a temporary folder that the
 * fixture makes anew for each test. The locking and crash tests start a second process, wait until
 * it reports that it is ready, and kill it when its scope ends. The last tests cut writes short or
 * damage bytes, then open the table again.
 */
#include "platform/system/files.h"
#include "platform/table/dbf_file.h"
#include "platform/table/local_table.h"
#include "support/testing.h"

#include <QTemporaryDir>
#include <QThread>

#include <cstring>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace remicon {
namespace {

// The width counts bytes of the code page, where a Korean syllable takes two. Seven bytes hold
// three syllables, and the odd byte is never filled with half of a fourth.
constexpr Text name{"이름", 7};
// The five places include the sign and the point, so values run from -9.99 to 99.99.
constexpr Amount volume{"LUBE", 5, 2};
constexpr Date day{"DAY"};
constexpr Logical done{"DONE"};
constexpr Memo note{"NOTE"};
constexpr DateTime stamp{"STAMP"};
const Fields all{name, volume, day, done, note, stamp};

// Fields other than these two keep the blank values of a new row. `set` throws for an amount that
// does not fit.
Row row_of(const QString& text, Decimal amount = 0) {
    return Row(all).set(name, text).set(volume, amount);
}

/// Debian's own Python, which has the two independent .dbf libraries.
QString python(const QString& script, const QString& path) {
    // With `-c`, Python puts the argument after the script in `sys.argv[1]`. Each script can
    // therefore use `path` without quoting it into its source.
    return output_of("/usr/bin/python3", {"-c", "import sys, datetime\npath = sys.argv[1]\n" + script, path});
}

TEST(Row, CutsTextsAndRefusesNumbersThatAreTooWide) {
    EXPECT_EQ(row_of("가나다라")[name], "가나다");
    // Rounding comes before the width check: 99.994 becomes 99.99 and fits, while 99.995 below
    // becomes 100.00, which needs six places. -10 fails too, as "-10.00" also has six.
    EXPECT_EQ(row_of("", 99.994_m3)[volume], 99.99_m3);
    EXPECT_EQ(error_of([] { row_of("", 99.995_m3); }), Error::BadValue);
    EXPECT_EQ(error_of([] { row_of("", -10); }), Error::BadValue);
}

TEST(Cursor, KeepsItsCurrentRowByKey) {
    Cursor list(all, {name});
    list.set_order({{volume, Qt::DescendingOrder}});
    list.load({row_of("a", 1), row_of("b", 2), row_of("c", 3)});
    // Volume in descending order gives c, b, a, so position 1 is "b".
    list.go(1);

    // The new order is d, e, b, a. Position 1 is now "e", but the current row is found again by
    // its key and stays "b".
    list.load({row_of("d", 9), row_of("e", 8), row_of("a", 1), row_of("b", 2)});
    EXPECT_EQ((*list.current())[name], "b");
    // This changes the key and the sort value together. The current row follows to the top, since
    // 10 is more than the 9 of "d".
    list.update(*list.current(), row_of("renamed", 10));
    EXPECT_EQ(list.position(), 0);
    list.remove(*list.current());
    EXPECT_EQ((*list.current())[name], "d") << "the neighbour takes over";
    list.set_filter(begins_with(name, "a"));
    EXPECT_EQ(lines_of(list, {name}), QStringList{"a"});
    // A row whose key is not in the list is refused, not added.
    EXPECT_EQ(error_of([&] { list.update(row_of("gone"), volume, 1); }), Error::RowGone);
}

class DbfTable : public testing::Test {
protected:
    QTemporaryDir folder;
    // `folder` must stay declared above `path`, because members are initialised in the order of
    // declaration.
    QString path = folder.filePath("t.dbf");
};

TEST_F(DbfTable, IsReadByAnIndependentReader) {
    LocalTable::create(path, all, {row_of("똠방", -1.5_m3), row_of("지움"), row_of("")});
    LocalTable table(path);
    table.update(table.first(), table.first()
                                    .set(day, {2026, 3, 5})
                                    .set(done, true)
                                    .set(note, QString(70, u'가'))
                                    .set(stamp, {{2026, 3, 5}, {23, 59, 58}}));
    // Removing a row marks it as deleted but leaves its record in the file, so dbfread still lists
    // it under `deleted`.
    table.remove(table.at(1));

    // The third row shows how blanks are read: the amount is 0.0, the logical is False, and the
    // date, memo and time are None. The script turns a missing memo into '' so that it can count.
    EXPECT_EQ(
        python(
            "import dbfread\nt = dbfread.DBF(path)\nprint(t.field_names, [r['이름'] for r in t.deleted])\n"
            "for r in t: print(r['이름'], r['LUBE'], r['DAY'], r['DONE'], (r['NOTE'] or '').count('가'), r['STAMP'])",
            path),
        "['이름', 'LUBE', 'DAY', 'DONE', 'NOTE', 'STAMP'] ['지움']\n"
        "똠방 -1.5 2026-03-05 True 70 2026-03-05 23:59:58\n"
        " 0.0 None False 0 None\n");
}

TEST_F(DbfTable, ReadsAndChangesWhatAnIndependentWriterMade) {
    python(
        "import dbf\n"
        "t = dbf.Table(path, 'NAME C(7); LUBE N(5,2); DAY D; DONE L; NOTE M; STAMP T', dbf_type='vfp', codepage='cp949')\n"
        "t.open(dbf.READ_WRITE)\n"
        "t.append(('똠방', 6.25, datetime.date(2026, 3, 5), True, '메모', datetime.datetime(2026, 3, 5, 7, 8, 9)))\n"
        "t.append(('gone',)); t.append(('blank',)); dbf.delete(t[1]); t.close()",
        path);
    LocalTable table(path);
    // The fields come from the file's own structure, as its first field is called NAME and not
    // `이름`. The deleted row "gone" does not appear.
    EXPECT_EQ(lines_of(table, table.structure().fields()),
              (QStringList{"똠방|6.25|2026.03.05|T|메모|2026.03.05 07:08:09", "blank|0.00||F||"}));

    // Positions count the rows that are not deleted, so 1 is "blank", although it is the third
    // record in the file.
    table.update(table.at(1), note, "새 메모");
    table.pack();
    EXPECT_EQ(python("import dbf\nt = dbf.Table(path); t.open()\nprint([r.note for r in t])", path),
              "['메모', '새 메모']\n");
}

TEST_F(DbfTable, RefusesDamagedFilesAndLeavesThemAlone) {
    LocalTable::create(path, {name, volume}, {row_of("a"), row_of("b")});
    const QByteArray good = read_file(path);
    // The cuts leave nothing, part of the 32-byte header, part of the field list, and a last
    // record that is too short. Byte 10 belongs to the record length, which should be 13: the
    // deletion mark, 7 and 5. The last case puts a letter into a number.
    for (const QByteArray& bad : {QByteArray(), good.left(20), good.left(70), good.chopped(5), QByteArray(500, '\xFF'),
                                  QByteArray(good).replace(10, 1, "\x05"), QByteArray(good).replace("0.00", "x.00")}) {
        write_file(path, bad);
        LocalTable table;
        EXPECT_EQ(error_of([&] { table.open(path); }), Error::FileDamaged);
        // A failed `open` must leave the object closed, so that a later append cannot reach the
        // damaged file.
        EXPECT_EQ(error_of([&] { table.append(row_of("c")); }), Error::TableNotOpen);
        EXPECT_EQ(read_file(path), bad);
    }
    EXPECT_EQ(error_of([&] { LocalTable{folder.filePath("none/t.dbf")}; }), Error::FileMissing);
}

TEST_F(DbfTable, SharedWritersKeepEachOthersChanges) {
    LocalTable::create(path, all, {row_of("a", 1)});
    LocalTable one(path), other(path);
    one.update(one.first(), volume, 2);
    // `other` was opened before the volume changed. Its update must write the name alone, or the
    // old volume 1.00 would come back over 2.00.
    other.update(other.first(), name, "b");
    // The code page has no emoji. The refused update leaves "b" in the file.
    EXPECT_EQ(error_of([&] { other.update(other.first(), name, "😀"); }), Error::BadValue);
    EXPECT_EQ(lines_of(LocalTable(path), {name, volume}), QStringList{"b|2.00"});
}

/// Runs `work` in another process once `work` has called its argument, and kills that process when destroyed.
class OtherProcess {
public:
    explicit OtherProcess(const std::function<void(std::function<void()>)>& work) {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        char byte = 0;
        if ((m_pid = fork()) == 0) {
            // The child runs `work` here. The byte it writes to the pipe is what lets the parent's
            // constructor return.
            failure_of([&] { work([&] { std::ignore = write(ready[1], &byte, 1); }); });
            // `_exit` skips destructors and exit handlers. Otherwise the child could go on as a
            // second test runner and remove the temporary folder that the parent still uses.
            _exit(1);
        }
        // The parent has to close its own writing end. If the child dies before it is ready,
        // `read` then returns 0 and the check fails, where it would otherwise wait forever.
        close(ready[1]);
        EXPECT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
    }
    ~OtherProcess() {
        kill(m_pid, SIGKILL);
        // SIGKILL gives the child no chance to tidy up. Waiting for its end ensures that its files
        // are closed before the test goes on.
        waitpid(m_pid, nullptr, 0);
    }

private:
    pid_t m_pid;
};

TEST_F(DbfTable, ExclusiveUseHoldsAcrossProcessesAndEndsWithThem) {
    LocalTable::create(path, all);
    {
        const OtherProcess reader([&](auto ready) {
            const LocalTable table(path);
            ready();
            pause();
        });
        EXPECT_EQ(error_of([&] { LocalTable{path}; }), std::nullopt);
        EXPECT_EQ(error_of([&] { LocalTable(path, LocalTable::Exclusive); }), Error::FileInUse);
    }
    // The reader was killed without closing its table, so this succeeds only if its lock ended
    // with the process.
    const LocalTable alone(path, LocalTable::Exclusive);
    EXPECT_EQ(error_of([&] { LocalTable{path}; }), Error::FileInUse);
}

TEST_F(DbfTable, ExclusiveUseHoldsAlsoAgainstOneWhoCannotWriteTheFolder) {
    LocalTable::create(path, all, {row_of("a")});
    // The same folder, seen through a read-only mount, as another user of the computer may see it.
    const QString seen = folder.filePath("seen");
    QDir().mkpath(seen);
    const QByteArray from = QFile::encodeName(folder.path()), to = QFile::encodeName(seen);
    if (::mount(from.constData(), to.constData(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "cannot mount a folder elsewhere, which needs root: " << std::strerror(errno);
    // The guard runs before the fixture's folder is removed, so the mount inside it is gone by
    // then. MNT_DETACH works even if a file there is still open.
    const auto unmount = qScopeGuard([&] { ::umount2(to.constData(), MNT_DETACH); });
    // Linux ignores MS_RDONLY when a bind mount is first made, so a second call is needed to make
    // it read-only.
    ASSERT_EQ(::mount(nullptr, to.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
    const QString read_only = QDir(seen).filePath("t.dbf");
    // Checks the premise of the test: the lock file cannot be opened for writing from this side.
    ASSERT_FALSE(QFile(QDir(seen).filePath(".locks")).open(QIODevice::ReadWrite));

    {
        const FileLock alone(path, FileLock::Exclusive, FileLock::AtOnce);
        EXPECT_EQ(error_of([&] { FileLock(read_only, FileLock::Exclusive, FileLock::AtOnce); }), Error::FileInUse);
        EXPECT_EQ(error_of([&] { LocalTable{read_only}; }), Error::FileInUse);
    }
    {
        // Now the lock is taken from the read-only side. It must hold off an exclusive user on the
        // writable side, yet let readers in.
        const FileLock alone(read_only, FileLock::Exclusive, FileLock::AtOnce);
        EXPECT_EQ(error_of([&] { FileLock(path, FileLock::Exclusive, FileLock::AtOnce); }), Error::FileInUse);
        EXPECT_EQ(lines_of(LocalTable(read_only), {name}), QStringList{"a"}) << "readers share";
    }
    EXPECT_EQ(error_of([&] { LocalTable(path, LocalTable::Exclusive); }), std::nullopt);
}

TEST_F(DbfTable, AKilledWriterLeavesOneWholeVersion) {
    const auto version = [](int number) {
        // All 200 rows carry the same number in the table and in the memo file, so a mixture of
        // two versions shows in at least one row.
        return Rows(200, row_of(QString::number(number)).set(note, QString::number(number)));
    };
    LocalTable::create(path, all, version(0));
    for (int round = 0; round < 25; ++round) {
        {
            const OtherProcess writer([&](auto ready) {
                LocalTable table(path);
                ready();
                for (int number = 1;; ++number)
                    table.rewrite(version(number));
            });
            // The delay grows from 0 to 16.8 ms, so that the kills fall at different points of a
            // rewrite. In a round killed very early, the version from before still has to be
            // whole.
            QThread::usleep(round * 700);
        }
        const LocalTable table(path);
        const QString number = table.first()[name];
        ASSERT_EQ(table.size(), 200);
        ASSERT_THAT(lines_of(table, {name, note}), testing::Each(number + "|" + number));
    }
}

TEST_F(DbfTable, AKillWhileMemosAreCompactedLosesNone) {
    Rows rows;
    // Memo lengths run from 0 to 343 characters, with changing letters, so a memo that is lost,
    // cut or swapped is noticed.
    for (int number = 0; number < 50; ++number)
        rows.push_back(row_of(QString::number(number)).set(note, QString(number * 7, QChar(u'a' + number % 26))));
    LocalTable::create(path, all, rows);
    for (int round = 0; round < 25; ++round) {
        LocalTable(path).rewrite(rows); // The texts move, so that compacting has to move them again.
        {
            const OtherProcess packer([&](auto ready) {
                // The child can report at once, since every pass of the loop opens the table anew.
                ready();
                for (;;)
                    DbfFile(path).compact_memos();
            });
            QThread::usleep(round * 700);
        }
        ASSERT_EQ(lines_of(LocalTable(path), {name, note}), lines_of(rows, {name, note}));
        // The next rewrite stores the memos in another order, so they do not settle into the same
        // places.
        std::ranges::rotate(rows, rows.begin() + 7);
    }
}

TEST_F(DbfTable, AnyChangedByteGivesATableOrAnErrorOfOurs) {
    LocalTable::create(path, all, {row_of("똠방", 6).set(note, "메모").set(stamp, {{2026, 3, 5}, {7, 8}})});
    const auto overwrite = [](const QString& file, const QByteArray& bytes) { // `write_file` would wait for the disk.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::ReadWrite) && out.write(bytes) == bytes.size());
    };
    for (const QString& file : {path, folder.filePath("t.fpt")}) {
        const QByteArray good = read_file(file);
        for (qsizetype at = 0; at < good.size(); ++at) {
            // The letters are field types of the .dbf format. They can turn one field description
            // into another that still looks valid.
            for (const char byte : {'\0', '\x01', '\x7F', '\xFF', 'C', 'I', 'M', 'N', 'T'}) {
                overwrite(file, QByteArray(good).replace(at, 1, &byte, 1));
                const std::optional<Error::Code> code = error_of([&] {
                    DbfFile table(path);
                    for (const Row& row : table.rows())
                        table.append(row);
                    table.pack();
                    table.rows();
                });
                // Success passes as well, since an empty `code` differs from every error. A
                // changed letter in a text may well go unnoticed.
                ASSERT_NE(code, Error::Unexpected) << at;
            }
        }
        // Puts the whole file back, so that the table is not still damaged when the memo file has
        // its turn.
        overwrite(file, good);
    }
}

} // namespace
} // namespace remicon
