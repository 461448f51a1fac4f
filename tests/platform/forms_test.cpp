/*
 * Tests the form controls with real focus and key events in an active window: text boxes, grids,
 * dialogs and the browse window. A case builds its controls, passes them to show(), queues the
 * dialogs it expects and then types. Many cases turn on the same point, that typed text goes to
 * the row it was meant for or stays in its box, whatever dialogs, rereads or other writers do
 * meanwhile.
 */
#include "platform/forms/browse_window.h"
#include "platform/forms/layout.h"
#include "platform/forms/messages.h"
#include "support/desk.h"
#include "support/plant.h"

#include <QHeaderView>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <malloc.h>

namespace remicon {
namespace {

constexpr Text code{"code", 2}, name{"name", 8};
constexpr Amount volume{"volume", 5, 2};

class Forms : public testing::Test {
protected:
    void show(const Item& content) {
        auto* form = content.panel();
        window.set_main_form(form);
        window.show();
        window.activateWindow();
        // Focus events arrive only in an active window, so nothing may be typed before this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void log_moves(TextBox* box) {
        box->entered.on(box, [=, this] { log << "enter " + box->objectName(); });
        box->left.on(box, [=, this] { log << "leave " + box->objectName(); });
    }
    Row row(const QString& key) const { return list.blank_row().set(code, key); }

    Dialogs dialogs;
    // Declared before window, so the controls bound to it are destroyed first.
    Cursor list{{code, name, volume}, {code}};
    AppWindow window{Role::Console};
    QStringList log;
};

// The name field holds 8 bytes: A and three Korean letters take 7, and 하 would make 9. The amount
// has two places before the point and two after, so 1234.567 keeps 12.56. The mask drops x and
// supplies its own dash. 2026 has no 29 February, but 2024 has.
TEST_F(Forms, ABoxTakesOnlyWhatItsFieldCanHold) {
    auto *text = new TextBox("text", name), *number = new TextBox("number", volume);
    auto *mix = new TextBox("mix", 5, "9-999"), *date = new TextBox("date", Date{"day"});
    show(Across{text, number, mix, date});
    type("A똠방각하\n1234.567\n1x234\n20260229");
    EXPECT_EQ(text->string(), "A똠방각");
    EXPECT_EQ(number->number(), 12.56_m3);
    EXPECT_EQ(mix->string(), "1-234");
    EXPECT_FALSE(date->date().isValid());
    type_into(&window, "date", "2024.02.29");
    EXPECT_EQ(date->date(), QDate(2024, 2, 29));
}

TEST_F(Forms, ABoxIsLeftOnlyForAnotherControlAndALookUpOpensOnce) {
    auto *a = new TextBox("a", 4), *b = new TextBox("b", 4), *c = new TextBox("c", 4);
    show(Across{a, b, c});
    for (TextBox* box : {a, b, c})
        log_moves(box);
    // This dialog takes the focus away while the box is being left. That must not count as leaving
    // a second time, or the look-up would open again.
    a->left.on(a, [&] { tell(a, "찾기"); });
    b->left.on(b, [&] { focus(b->string().isEmpty() ? a : c); });

    dialogs.ok("알림");
    tell(a, "알림");
    dialogs.ok("찾기");
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "b");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "a") << "a leave handler may send the focus elsewhere";
    dialogs.ok("찾기");
    click(c);
    EXPECT_EQ(focused(), "c");
    // The first message left no trace, since a dialog is not another control. c is missing after
    // the first "leave b" because b was empty and its handler went back to a.
    EXPECT_EQ(log, (QStringList{"leave a", "enter b", "leave b", "enter a", "leave a", "enter c"}));
}

TEST_F(Forms, AFailingHandlerEndsInTheErrorDialogAndTheFormGoesOn) {
    auto* button = new Button("button", "저장");
    show(button);
    // An exception must not travel through Qt's event loop, so it has to be caught around the
    // handler. The second Enter shows that the button still works.
    button->pushed.on(button, [] { throw Error(Error::BadValue, "안 됩니다", "저장"); });
    dialogs.error("안 됩니다").error("안 됩니다");
    type("\n\n");
}

TEST_F(Forms, ABoundBoxStoresWhenLeftAndKeepsTypingThroughAReread) {
    list.load({row("01")});
    show(Across{(new TextBox("bound", name))->bound_to(list), new TextBox("next", 2)});
    type("김기");
    // Changing another field makes the box read its row again in the middle of typing; 김기 must
    // survive that, and the 6 must survive the later store.
    list.update(list.at(0), volume, 6);
    type("사\n");
    EXPECT_EQ(lines_of(list, {name, volume}), QStringList{"김기사|6.00"});
}

TEST_F(Forms, AGridEditGoesToItsOwnRowWhateverHappensMeanwhile) {
    list.set_order({code});
    list.load({row("02"), row("03")});
    auto* grid = new Grid("grid1");
    grid->bind(list, {{"코드", code}, GridColumn{"이름", name}.editable(), GridColumn{"양", volume}.editable()});
    int moves = 0;
    grid->cell_moved.on(grid, [&] { ++moves; });
    show(grid);

    type("9"); // The code column takes no typing.
    press(Qt::Key_Right);
    type("똠방");
    // Row 01 sorts ahead of the others, so the row being edited slides from index 0 to 1 with its
    // editor open. The text must still go to 02.
    list.append(row("01"));
    dialogs.ok("보고");
    tell(grid, "보고");
    type("각\n6.5");
    press(Qt::Key_Down);
    type("7");
    press(Qt::Key_Escape);

    EXPECT_EQ(shown_rows(grid), (QStringList{"01||0.00", "02|똠방각|6.50", "03||0.00"}));
    EXPECT_EQ(grid->currentIndex().row(), 2);
    EXPECT_EQ(focused(), "grid1");
    // Right, Enter and Down make three. The shift caused by the new row is not counted.
    EXPECT_EQ(moves, 3) << "only the operator's own";
}

TEST_F(Forms, TheBrowseWindowEditsAddsAndDeletesInARealTable) {
    Plant plant(Backend::SQLite, Plant::Sample);
    const QString path = plant.folder().path(etc::file().path);
    LocalTable table(path, LocalTable::Exclusive);
    show(new QWidget);
    dialogs.form("browse", [](QWidget& form) {
        save_picture(&form, "browse");
        click(find(&form, "add_record"));
        type("새 이름\n");
        // Clicking the header of the first row takes that row out, which leaves the new one as the
        // only line at the end.
        QTest::mouseClick(find<Grid>(&form, "grid1")->verticalHeader()->viewport(), Qt::LeftButton, {}, {5, 5});
        type("N");
        click(find(&form, "close"));
    });
    BrowseWindow(&window, table, "etc").run();
    // The table was opened exclusively, so it is closed before the file is opened again.
    table.close();
    EXPECT_EQ(lines_of(LocalTable(path), {etc::name_tel, etc::edit1}), QStringList{"새 이름|N"});
}

TEST_F(Forms, ABoxRefusesWhatWouldBeMisreadOrCutLater) {
    auto *number = new TextBox("number", volume), *mix = new TextBox("mix", 5, "X-XXX");
    show(Across{number, mix});
    type("6,");
    EXPECT_EQ(number->text(), "6") << "6,5 must not become 65";
    type_into(&window, "number", "-12.5");
    // The amount is five characters wide with two decimals. The minus uses one of the two places
    // before the point, so the 2 is refused and -1.5 remains.
    EXPECT_EQ(number->number(), -1.5_m3) << "the sign takes a place";
    type_into(&window, "mix", "1가나다");
    // 1, the dash and 가 take four of the five bytes, and 나 would need two more.
    EXPECT_EQ(mix->string(), "1-가");
}

TEST_F(Forms, ACharacterThatTheCodePageLacksIsSaidAndKeptForCorrecting) {
    constexpr Text driver{"driver", 8}; // "Zo漢字" fits; ë and 😀 must not push 字 out while they wait to be named
    Cursor drivers{{code, driver}, {code}};
    drivers.load({drivers.blank_row().set(code, "01").set(driver, "Zoë")}); // as another program may have stored it
    auto* grid = new Grid("grid1");
    grid->bind(drivers, {{"코드", code}, GridColumn{"기사", driver}.editable()});
    auto *typed = new TextBox("typed", driver), *bound = (new TextBox("bound", driver))->bound_to(drivers);
    show(Across{typed, bound, grid});

    dialogs.ok("저장할 수 없는 글자가 있습니다: ë 😀\n\n입력한 글은 그대로 두었으니 고쳐 주십시오.");
    type("Zoë😀漢字\n");
    // The first character that cannot be stored is selected, so the next key replaces it.
    EXPECT_EQ((QStringList{focused(), typed->string(), typed->selectedText()}),
              (QStringList{"typed", "Zoë😀漢字", "ë"}));
    dialogs.ok("글자가 있습니다: 😀");
    type("e\t");
    EXPECT_EQ(typed->selectedText(), "😀");
    press(Qt::Key_Delete);
    press(Qt::Key_Tab);
    EXPECT_EQ((QStringList{focused(), typed->string()}), (QStringList{"bound", "Zoe漢字"}));

    // The box shows the stored ë without having been edited, so it may be left.
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "grid1") << "what another program stored is shown, and not refused unless it is changed";
    focus(bound);
    // Two messages are queued because Enter and the click each try to leave the box, and both
    // attempts must fail without storing.
    dialogs.ok("글자가 있습니다: ☃").ok("글자가 있습니다: ☃");
    type("박☃\n");
    click(grid);
    EXPECT_EQ((QStringList{focused(), bound->string()}), (QStringList{"bound", "박☃"}));
    EXPECT_EQ(lines_of(drivers, {driver}), QStringList{"Zoë"});
    press(Qt::Key_Backspace);
    type("\n");
    EXPECT_EQ(lines_of(drivers, {driver}), QStringList{"박"});

    // The same rule holds for the editor inside a grid cell: the row keeps its old value until the
    // text can be stored.
    focus(grid);
    press(Qt::Key_Right);
    dialogs.ok("글자가 있습니다: ☃");
    type("김☃\n");
    EXPECT_EQ(lines_of(drivers, {driver}), QStringList{"박"});
    press(Qt::Key_Backspace);
    type("\n");
    EXPECT_EQ(lines_of(drivers, {driver}), QStringList{"김"});
}

TEST_F(Forms, ABoundBoxNeverStoresIntoAnotherRow) {
    list.load({row("01"), row("02")});
    show(Across{(new TextBox("bound", name))->bound_to(list), new TextBox("next", 2)});
    type("김기사");
    // The row that the box was filled from is gone, and 02 now stands in its place. An error is
    // right here; storing would rename the wrong row.
    list.load({row("02")});
    dialogs.error("지워졌습니다");
    type("\n");
    EXPECT_EQ(lines_of(list, {code, name}), QStringList{"02|"});
}

// The click must not move the cursor before the box has agreed to be left. Otherwise the rejected
// date would stand over row 02.
TEST_F(Forms, AClickDoesNothingWhileTheBoxRefusesToBeLeft) {
    constexpr Date day{"day"};
    Cursor days{{code, day}, {code}};
    days.load({days.blank_row().set(code, "01"), days.blank_row().set(code, "02")});
    auto* grid = new Grid("grid1");
    grid->bind(days, {{"코드", code}});
    show(Across{(new TextBox("day", day))->bound_to(days), grid});
    type("20260231");
    dialogs.ok("올바르지 않습니다");
    click_cell(grid, 1, 0);
    EXPECT_EQ(days.position(), 0);
    EXPECT_EQ(focused(), "day");

    type_into(&window, "day", "20260228");
    click_cell(grid, 1, 0);
    EXPECT_EQ(days.position(), 1);
}

TEST_F(Forms, AMoveFromCodeSurvivesDialogsAndSkipsADisabledControl) {
    auto *a = new TextBox("a", 4), *b = new TextBox("b", 4), *c = new TextBox("c", 4);
    show(Across{a, b, c});
    for (TextBox* box : {a, b, c})
        log_moves(box);
    a->left.on(a, [&] {
        tell(a, "찾기");
        // Waiting here lets the window become active again while the move to b is still in
        // progress, the moment at which the focus could be lost.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    });
    dialogs.ok("찾기");
    focus(b);
    a->setEnabled(false);
    // a is disabled, so this does nothing and Tab goes on from b. The log has no second "enter a".
    focus(a);
    press(Qt::Key_Tab);
    EXPECT_EQ(log, (QStringList{"leave a", "enter b", "leave b", "enter c"}));
}

TEST_F(Forms, AGridEditStaysOverItsRowAndKeepsTheKeyboard) {
    list.load({row("01"), row("02")});
    auto* grid = new Grid("grid1");
    grid->bind(list, {GridColumn{"이름", name}.editable()});
    grid->cell_edited.on(grid, [&](CellEdit&) { tell(grid, "저장"); });
    show(Across{grid, new TextBox("next", 2)});

    type("김");
    // Moves the cursor while the editor is open. The editor must stay over row 0, and the text
    // must be stored there and not in row 1.
    list.go(1);
    EXPECT_EQ(grid->rowAt(find(grid, "text1")->geometry().center().y()), 0);
    click(grid->viewport()); // Below the rows.
    EXPECT_EQ(focused(), "text1");
    dialogs.ok("저장");
    type("기사\t");
    EXPECT_EQ(lines_of(list, {name}), (QStringList{"김기사", ""}));
    EXPECT_EQ(focused(), "next");
}

TEST_F(Forms, AGridWalksOverEqualKeysAndGuardsTheCursorsHandlers) {
    list.load({row("01"), row("01"), row("02")});
    auto* grid = new Grid("grid1");
    grid->bind(list, {{"코드", code}});
    show(grid);
    press(Qt::Key_Down);
    // Both first rows have the key 01. Finding the place again by key alone would return to
    // position 0, and Down could never get past them.
    list.load(list.select());
    EXPECT_EQ(list.position(), 1);

    list.moved.on(grid, [] { throw Error(Error::ServerRefused, "안 됩니다"); });
    dialogs.error("안 됩니다");
    press(Qt::Key_Down);
    // The grid has followed the cursor to the last row although the handler threw.
    EXPECT_EQ(grid->currentIndex().row(), 2);
}

TEST_F(Forms, AFormOutlivesTheDialogThatItRanOverAndAModelessOneDeletesItself) {
    show(new QWidget);
    Form kept(&window, "kept", "kept");
    dialogs.ok("알림", [&](QMessageBox&) {
        // The form opens on top of the message box, which is gone soon after. If it stayed a child
        // of that box it would be deleted with it, so it must belong to the window again.
        dialogs.form("kept", [&](QWidget&) { kept.accept(); });
        kept.run();
    });
    tell(&window, "알림");
    EXPECT_EQ(kept.parentWidget(), &window);

    const QPointer<Form> modeless = new Form(&window, "modeless", "modeless");
    modeless->open_modeless();
    modeless->accept();
    // The deletion happens once events are processed, so the test waits for the pointer to become
    // null.
    EXPECT_TRUE(wait_until([&] { return !modeless; }));
}

TEST_F(Forms, ADayOfQuestionsLeavesNoDrawingsBehind) {
    // Every question has a palette of its own, under which the style keeps the bevels of its buttons.
    show(new QWidget);
    const auto questions = [&](int count) {
        for (int each = 0; each < count; ++each) {
            // The box is really drawn by grab(); without that the style would have nothing to
            // keep.
            dialogs.yes("전송 합니다.", [](QMessageBox& box) { box.grab(); });
            ask(&window, "전송 합니다.");
        }
        return static_cast<double>(mallinfo2().uordblks);
    };
    // The first 400 questions fill the caches that are meant to stay. The next 400 may add less
    // than 512 KiB, about 1300 bytes each.
    const double settled = questions(400);
    // Allocators other than glibc's may report 0, and then the comparison would prove nothing.
    if (settled == 0)
        GTEST_SKIP() << "this allocator does not say what it holds";
    EXPECT_LT(questions(400) - settled, 512 * 1024);
}

TEST_F(Forms, EveryKindOfControlShowsThatItHasTheKeyboard) {
    list.load({row("01"), row("02")});
    auto* grid = new Grid("grid1");
    grid->bind(list, {{"코드", code}, {"이름", name}});
    Cursor nothing{{code}, {code}};
    auto* empty = new Grid("empty");
    empty->bind(nothing, {{"코드", code}});
    auto* options = new OptionGroup("options", {"가", "나"});
    auto* spinner = new QSpinBox;
    spinner->setObjectName("spinner");
    auto *button = new Button("button", "저장"), *icon = Button::with_icon("next", "next", "다음");
    auto* check = new CheckBox("check", "미리보기");
    auto* combo = new Combo("combo", {"1", "2"});
    auto *box = new TextBox("box", name), *date = new TextBox("date", Date{"day"}), *rest = new TextBox("rest", 2);
    show(Down{Across{button, icon, check, options, box}, Across{date, combo, spinner, rest}, Across{grid, empty}});
    // The ring is in the highlight colour, which nothing else here is drawn in.
    const QColor ring = window.palette().color(QPalette::Highlight);
    const auto ring_pixels = [&](QWidget* control) {
        const QImage picture = control->grab().toImage();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // A pixel counts when its three channels differ from the highlight colour by less
                // than 24 in total, which allows for smoothed edges.
                count += std::abs(pixel.red() - ring.red()) + std::abs(pixel.green() - ring.green()) +
                             std::abs(pixel.blue() - ring.blue()) <
                         24;
            }
        return count;
    };
    // The option button is tested and not its group, because the button is what takes the focus.
    // The empty grid has no current cell to mark and must still show a ring.
    const std::vector<QWidget*> controls{button,  icon, check, options->option(2), box, date, combo,
                                         spinner, grid, empty};
    for (QWidget* control : controls) {
        focus(rest);
        // Counted with the focus elsewhere first, so that highlight-coloured pixels drawn without
        // focus do not pass for a ring.
        const int without = ring_pixels(control);
        focus(control);
        ASSERT_TRUE(control->hasFocus());
        EXPECT_GT(ring_pixels(control) - without, 100) << control->objectName().toStdString();
    }
}

TEST_F(Forms, TheBrowseWindowShowsWhatOthersWriteAndKeepsAMemosLines) {
    constexpr Memo note{"note"};
    // Declared before the tables, so the folder is removed after they have closed their file.
    const QTemporaryDir folder;
    const QString path = folder.filePath("t.dbf");
    LocalTable::create(path, {note}, {Row(Structure{note}).set(note, "a\r\nb")});
    LocalTable table(path), other(path);
    show(new QWidget);
    dialogs.form("browse", [&](QWidget& form) {
        // Deletes b and leaves the memo's editor open. The other handle then adds a row, which
        // must appear without disturbing the edit, and the line break before the deleted letter
        // must come through as it was.
        press(Qt::Key_Backspace);
        other.append(other.blank_row().set(note, "남의 것"));
        EXPECT_TRUE(wait_until([&] { return shown_rows(find<Grid>(&form, "grid1")).size() == 2; }));
        type("c\n");
        press(Qt::Key_Escape);
    });
    BrowseWindow(&window, table, "t").run();
    EXPECT_EQ(table.first()[note], "a\r\nc");
}

} // namespace
} // namespace remicon
