/*
 * Works on real table files through the table tool and its structure editor, then reads them back
 * from disk. The fixture opens the tool on a chosen table, runs the test's steps while the form is
 * open and closes it. Messages are queued before the button that raises them, so a missing, extra
 * or misplaced question fails the test. Several tests compare bytes or permissions, because what
 * must not change matters as much as what must.
 */
#include "platform/text/codepage.h"
#include "schema/local.h"
#include "tool_desk.h"
#include "tools/table_changes.h"
#include "tools/ui/structure_editor.h"
#include "tools/ui/table_tool.h"

#include <QListView>
#include <QSpinBox>

namespace remicon {
namespace {

using namespace stock;

class TableTool : public ToolDesk {
protected:
    // The order of the queue follows the tool: file choice, then the refusal if one is expected,
    // then the form. A refused table still leads to the form, only with nothing in it.
    void in_tool(const QString& table, const std::function<void()>& work, const QString& refusal = {}) {
        choose(table);
        if (!refusal.isEmpty())
            dialogs.ok(refusal);
        dialogs.form("DBF_확인", [&](QWidget& form) {
            // The pointer holds only while the form is open; push and rows may be called only from
            // within work.
            tool = &form;
            work();
            push("_command2");
        });
        run_table_tool(station(), running.form());
    }
    void push(const QString& name) { click(find(tool, name)); }
    L rows(const std::vector<int>& columns = {0, 1}) { return shown_rows(find<Grid>(tool, "grid1"), columns); }
    int position() { return find<QSpinBox>(tool, "Spinner1")->value(); }
    // Opens the table afresh, so it shows what is on disk. Records marked deleted are included.
    L stored(const QString& table, const Fields& wanted) {
        return lines_of(LocalTable(path(table)).all_rows(), wanted);
    }

    QWidget* tool = nullptr;
};

TEST_F(TableTool, SortsByValueAndCopiesTheView) {
    const QFile::Permissions owner_only = QFile::ReadOwner | QFile::WriteOwner;
    QFile::setPermissions(path("stock.dbf"), owner_only); // As a table that holds a password is.
    in_tool("stock.dbf", [&] {
        // Seven pixels a place and one to spare, or as many as the name; the width left over goes to no field.
        dialogs.ok("ITEM______: 66\nQTY_______: 52\nDAY_______: 80\nNOTE______: 38\n");
        click_cell(find<Grid>(tool, "grid1"), 0, 0, Click::Right);
        // Text2 counts the records in the file, the deleted one included, while the grid shows
        // three.
        EXPECT_EQ(shown(tool, "Text2"), "4");
        EXPECT_EQ(rows(), (L{"자갈|2.50", "모래|-1.00", "모래|2.25"}));
        find<Combo>(tool, "Combo1")->setCurrentText("ITEM");
        find<Combo>(tool, "Combo3")->setCurrentText("QTY");
        push("_command6");
        EXPECT_EQ(rows(), (L{"모래|-1.00", "모래|2.25", "자갈|2.50"}));
        click_cell(find<Grid>(tool, "grid1"), 1, 0);
        EXPECT_EQ(position(), 2);

        choose("copy.dbf").ok("copy.dbf");
        push("_command7");
        dialogs.yes("자료 추가 합니까?");
        push("_command1");
        // The blank record sorts to the front, but the position is 4, on 자갈. What is typed next
        // must therefore land in that record, which is the first one in the file, and not in the
        // new one.
        EXPECT_EQ(rows({0}), (L{"", "모래", "모래", "자갈"}));
        EXPECT_EQ(position(), 4);
        type("쇄석\n");
    });
    // The copy follows the view: sorted, and without the deleted record. The table itself keeps
    // its own order.
    EXPECT_EQ(stored("copy.dbf", {QTY, NOTE}), (L{"-1.00|", "2.25|넷째", "2.50|첫째"}));
    EXPECT_EQ(stored("stock.dbf", {ITEM}), (L{"쇄석", "모래", "물", "모래", ""}));
    for (const char* name : {"stock.dbf", "copy.dbf"})
        EXPECT_EQ(QFile::permissions(path(name)) & ~(QFile::ReadUser | QFile::WriteUser), owner_only) << name;
}

TEST_F(TableTool, TheShareTableIsKeptToItsOwnerAlsoWhereAnOlderSetUpLeftItOpen) {
    using namespace drive;
    const QFile::Permissions owner_only = QFile::ReadOwner | QFile::WriteOwner;
    LocalTable::create(path(file().path), file().structure,
                       {Row(file().structure).set(종류, "시험").set(이름, "main").set(pw, "secret")});
    // Opened to others after it was created. Writing through the tool must narrow it again, and
    // the copy must start out just as narrow.
    QFile::setPermissions(path(file().path), owner_only | QFile::ReadGroup | QFile::ReadOther);
    in_tool(file().path, [&] {
        dialogs.yes("자료 추가 합니까?");
        push("_command1");
        type("기타\n");
        choose("drive_copy.dbf").ok("drive_copy.dbf");
        push("_command7");
    });
    EXPECT_EQ(stored(file().path, {종류}), (L{"시험", "기타"}));
    for (const QString& name : {file().path, QString("drive_copy.dbf")})
        EXPECT_EQ(QFile::permissions(path(name)) & ~(QFile::ReadUser | QFile::WriteUser), owner_only)
            << name.toStdString();
}

TEST_F(TableTool, StepsByPositionAndNeverPastAnEnd) {
    Rows many;
    for (int number = 1; number <= 37; ++number)
        many.push_back(Row(songjang::table().structure).set(songjang::CONO, number).set(songjang::SAHO, "한울건설"));
    LocalTable::create(path("many.dbf"), songjang::table().structure, many);
    in_tool("many.dbf", [&] {
        const Cursor& table = *find<Grid>(tool, "grid1")->rows();
        // A step is 18 records: 1 to 19 to 37. From 37 it would lead to 55, and so the position
        // stays.
        for (const auto& [button, expected] : std::vector<std::pair<QString, int>>{
                 {"Command1", 1}, {"Command2", 19}, {"Command2", 37}, {"Command2", 37}, {"Command1", 19}}) {
            push(button);
            EXPECT_EQ(position(), expected);
        }
        focus(find(tool, "Spinner1"));
        // Up goes towards the start of the table, from 19 to 18, although a spin box would
        // normally count upwards.
        press(Qt::Key_Up);
        EXPECT_EQ(table.position() + 1, 18);
        // From 18 a step back would lead to 0. It is dropped altogether and not shortened to reach
        // record 1.
        push("Command1");
        EXPECT_EQ(position(), 18);
        focus(find(tool, "Spinner1"));
        // Selects the old number so that 7 replaces it; Tab then commits it.
        press(Qt::Key_A, Qt::ControlModifier);
        type("7\t");
        EXPECT_EQ(table.position() + 1, 7);
        save_picture(tool, "DBF_확인");

        // Names are filled up with underscores to ten columns, a Korean syllable taking two: 법인코드
        // takes eight and gets two underscores.
        dialogs.ok("법인코드__: 59\n공장코드__: 59\nCODE______: 31\nSCODE_____: 52\n");
        click_cell(find<Grid>(tool, "grid1"), 0, 0, Click::Right);
        focus(find(tool, "grid1"));
        dialogs.ok(" 1 :   59");
        press(Qt::Key_P, Qt::ControlModifier);
    });
}

TEST_F(TableTool, PackAndZapRemoveRecordsWithTheirMemos) {
    in_tool("stock.dbf", [&] {
        push("Check1");
        EXPECT_EQ(rows().size(), 4);
        // The first press is answered No and must leave all four records; the second removes the
        // deleted one.
        dialogs.no("자료 정리 합니까?").yes("자료 정리 합니까?");
        push("_command3");
        EXPECT_EQ(shown(tool, "Text2"), "4");
        push("_command3");
        EXPECT_EQ(shown(tool, "Text2"), "3");
    });
    EXPECT_TRUE(running->shows_deleted());
    EXPECT_EQ(stored("stock.dbf", {NOTE}), (L{"첫째", "", "넷째"}));
    // A header of 512 bytes and one block of 64 for each of the two memos left. The memo of the
    // removed record must be gone from the file, not merely unreferenced.
    EXPECT_EQ(read_file(path("stock.fpt")).size(), 512 + 2 * 64);
    EXPECT_FALSE(read_file(path("stock.fpt")).contains(to_codepage(u"비밀")));

    in_tool("stock.dbf", [&] {
        dialogs.yes("자료를 전부 삭제 합니까?");
        push("_command4");
        EXPECT_EQ(shown(tool, "Text2"), "0");
        // With no records there is nowhere to step, so the focus passes on to the button that
        // closes the form.
        for (const char* name : {"Spinner1", "Command1", "Command2"}) {
            focus(find(tool, name));
            EXPECT_EQ(focused(), "_command2");
        }
    });
    EXPECT_EQ(read_file(path("stock.fpt")).size(), 512);
}

TEST_F(TableTool, AppendsByFieldNameOrNotAtAll) {
    constexpr Text typed_quantity{"QTY", 8};
    // The fields differ from stock in order, type and number: QTY is text here, and EXTRA has no
    // counterpart.
    const Fields other{typed_quantity, Text{"EXTRA", 2}, ITEM};
    const Row good = Row(other).set(ITEM, "시멘트").set(typed_quantity, "7.5");
    LocalTable::create(path("good.dbf"), other, {good});
    // The first row would fit, but 123456 does not fit a QTY of six places with two decimals.
    // Since the append is refused as a whole, the good row must not stay behind.
    LocalTable::create(path("bad.dbf"), other, {good, Row(other).set(typed_quantity, "123456")});
    in_tool("stock.dbf", [&] {
        choose("bad.dbf").ok("숫자가 너무 커서");
        push("_command9");
        choose("good.dbf");
        push("_command9");
    });
    // The first four are the original records, so exactly one row was added, with 7.5 stored as
    // 7.50.
    EXPECT_EQ(stored("stock.dbf", {ITEM, QTY}).mid(4), L{"시멘트|7.50"});
}

TEST_F(TableTool, RefusesATableInUseOrDamaged) {
    // Twenty bytes short, so the records no longer fill the length that the header gives.
    write_file(path("torn.dbf"), read_file(path("stock.dbf")).chopped(20));
    const auto is_empty = [&] {
        EXPECT_EQ(shown(tool, "Text2"), "0");
        dialogs.ok("먼저 DBF_선택");
        push("_command4");
    };
    in_tool(hoching::file().path, is_empty, "다른 곳에서 사용 중인 파일입니다");
    in_tool("torn.dbf", is_empty, "torn.dbf");
    // A cancelled choice opens the empty form without any message.
    in_tool({}, is_empty);
}

TEST_F(TableTool, ALinkLeadsToTheTableItself) {
    // The station holds the ticket header; through a link it is the same table, held all the same.
    ASSERT_TRUE(QFile::link(path(hoching::file().path), path("header.dbf")));
    in_tool(
        "header.dbf", [&] { EXPECT_EQ(shown(tool, "Text2"), "0"); }, "다른 곳에서 사용 중인 파일입니다");

    ASSERT_TRUE(QFile::link(path("stock.dbf"), path("stock_link.dbf")));
    in_tool("stock_link.dbf", [&] {
        dialogs.yes("자료를 전부 삭제 합니까?");
        push("_command4");
    });
    // Emptying must go through the link to the table; replacing the path would leave a plain file
    // here and the real table full.
    EXPECT_TRUE(QFileInfo(path("stock_link.dbf")).isSymLink());
    EXPECT_EQ(LocalTable(path("stock.dbf")).record_count(), 0);
}

TEST_F(TableTool, CopiesOnlyOverATableThatNobodyHolds) {
    const Source shipping = station().source("shipping");
    ASSERT_TRUE(shipping.is_sqlite());
    ASSERT_TRUE(QFile::link(shipping.sqlite_path(), path("plant.dbf")));
    // A link to a name that is not there yet would make the copy that file, whatever its name.
    ASSERT_TRUE(QFile::link(shipping.sqlite_path() + "-journal", path("journal.dbf")));
    LocalTable::create(path("old.dbf"), Fields{DAY});
    const QStringList kept{shipping.sqlite_path(), path("station.ini"), path(".locks"), path(hoching::file().path),
                           path("stock.dbf")};
    // Taken before any attempt, so that each refused target can be compared byte for byte at the
    // end.
    std::vector<QByteArray> before;
    for (const QString& file : kept)
        before.push_back(read_file(file));

    in_tool("stock.dbf", [&] {
        const struct {
            QString name, refusal;
        } refused[] = {{"station.ini", "확장자가 DBF 인"},
                       {".locks", "확장자가 DBF 인"},
                       {"plant.dbf", "테이블 파일이 아니므로"},
                       {"journal.dbf", "확장자가 DBF 인"},
                       {hoching::file().path, "다른 곳에서 사용 중인 파일입니다"},
                       {"stock.dbf", "지금 열려 있는 테이블"}};
        for (const auto& [name, refusal] : refused) {
            choose(name).ok(refusal);
            push("_command7");
        }
        // Del in the list of files erases nothing, also not the table that the tool has open.
        dialogs.form("file_dialog", [&](QWidget& dialog) {
            auto* files = find<QListView>(&dialog, "listView");
            QModelIndexList found;
            // The file dialog fills its list in the background, so events are processed until the
            // name appears, for five seconds at most.
            for (QDeadlineTimer limit(5000); found.isEmpty();
                 found = files->model()->match(files->model()->index(0, 0, files->rootIndex()), Qt::DisplayRole,
                                               "stock.dbf", 1, Qt::MatchExactly)) {
                ASSERT_FALSE(limit.hasExpired());
                QCoreApplication::processEvents();
            }
            QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualRect(found.front()).center());
            QTest::keyClick(files, Qt::Key_Delete); // The name box would take the key for itself.
            press(Qt::Key_Escape);
        });
        dialogs.ok({});
        push("_command7");

        choose("old.dbf").no("old.dbf이(가) 이미 존재합니다.\n바꾸시겠습니까?").ok({});
        push("_command7");
        EXPECT_EQ(stored("old.dbf", {DAY}), L{});
        choose("old.dbf").yes("old.dbf이(가) 이미 존재합니다.").ok("old.dbf");
        push("_command7");
    });
    for (qsizetype at = 0; at < kept.size(); ++at)
        EXPECT_EQ(read_file(kept[at]), before[std::size_t(at)]) << kept[at].toStdString();
    EXPECT_FALSE(QFileInfo::exists(shipping.sqlite_path() + "-journal"));
    // The agreed copy replaces the old table completely, structure included: it had only DAY
    // before.
    EXPECT_EQ(stored("old.dbf", {ITEM, QTY}), (L{"자갈|2.50", "모래|-1.00", "모래|2.25"}));
}

TEST_F(TableTool, TheStructureEditorKeepsTheDataAndAsksBeforeLosingAny) {
    const QByteArray before = read_file(path("stock.dbf"));
    in_tool("stock.dbf", [&] {
        dialogs.form("structure_editor", [&](QWidget& editor) {
            auto* grid = find<Grid>(&editor, "fields");
            // The empty line leaves the type as it is. In three bytes only one Korean syllable
            // fits, so 자갈 becomes 자.
            type("품명\n\n3\n"); // Renamed and narrowed.
            click(find(&editor, "down"));
            click_cell(grid, 2, 0);
            click(find(&editor, "remove"));
            click(find(&editor, "add"));
            // Field names are compared without regard to case, so qty clashes with QTY until it is
            // renamed.
            type("qty\nn\n");
            dialogs.ok("같은 이름의 항목이 둘 있습니다");
            click(find(&editor, "save"));
            click_cell(grid, 3, 0);
            type("단가\n");
            save_picture(&editor, "structure_editor");
            // Three records lose text: 자갈 and twice 모래. The deleted 물 takes two bytes and still
            // fits. Only the first record has a DAY.
            dialogs.no("ITEM: 자료 3건이 잘리거나 바뀝니다.\nDAY: 필드를 지웁니다. 자료 1건");
            click(find(&editor, "save"));
            EXPECT_EQ(read_file(path("stock.dbf")), before);
            dialogs.yes("그래도 저장합니까?");
            click(find(&editor, "save"));
        });
        push("_command8");
        EXPECT_EQ(rows({}), (L{"2.50|자|첫째|0", "-1.00|모||0", "2.25|모|넷째|0"}));
        EXPECT_EQ(shown(tool, "Text2"), "4");
    });
}

TEST_F(TableTool, AStructureThatCannotHoldTheDataIsRefused) {
    const LocalTable table(path("stock.dbf"));
    // In turn: four places cannot hold -1.00, a name may not contain a blank, six syllables take
    // twelve bytes where a DBF name has room for ten, and a width of zero holds nothing.
    for (const Field& field : Fields{Amount{"QTY", 4, 2}, Text{"A B", 5}, Text{"여섯글자이름", 5}, Text{"X", 0}})
        EXPECT_EQ(error_of([&] { Restructured::from(table, {{field, QTY}}); }), Error::BadValue);

    constexpr Text quantity_text{"QTY", 6}, day_text{"DAY", 10};
    const Restructured wider =
        Restructured::from(table, {{Text{"ITEM", 20}, ITEM}, {quantity_text, QTY}, {day_text, DAY}, {NOTE, NOTE}});
    // A change of type alone is no loss: 2.50 fits in six characters, and the date takes exactly
    // ten.
    EXPECT_EQ(wider.warnings, L{});
    EXPECT_EQ(line_of(wider.rows[0], {quantity_text, day_text}), "2.50|2026.03.01");
}

} // namespace
} // namespace remicon
