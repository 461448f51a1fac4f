#include "platform/forms/browse_window.h"
#include "platform/forms/layout.h"
#include "platform/forms/messages.h"
#include "support/desk.h"
#include "support/plant.h"

#include <QHeaderView>
#include <QTest>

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
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void log_moves(TextBox* box) {
        box->entered.on(box, [=, this] { log << "enter " + box->objectName(); });
        box->left.on(box, [=, this] { log << "leave " + box->objectName(); });
    }
    Row row(const QString& key) const { return list.blank_row().set(code, key); }

    Dialogs dialogs;
    Cursor list{{code, name, volume}, {code}};
    AppWindow window{Role::Console};
    QStringList log;
};

TEST_F(Forms, ABoxTakesOnlyWhatItsFieldCanHold) {
    auto *text = new TextBox("text", name), *number = new TextBox("number", volume);
    auto *mix = new TextBox("mix", 5, "9-999"), *date = new TextBox("date", Date{"day"});
    show(Across{text, number, mix, date});
    type("A똠☃방각하\n1234.567\n1x234\n20260229");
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
    EXPECT_EQ(log, (QStringList{"leave a", "enter b", "leave b", "enter a", "leave a", "enter c"}));
}

TEST_F(Forms, AFailingHandlerEndsInTheErrorDialogAndTheFormGoesOn) {
    auto* button = new Button("button", "저장");
    show(button);
    button->pushed.on(button, [] { throw Error(Error::BadValue, "안 됩니다", "저장"); });
    dialogs.error("안 됩니다").error("안 됩니다");
    type("\n\n");
}

TEST_F(Forms, ABoundBoxStoresWhenLeftAndKeepsTypingThroughAReread) {
    list.load({row("01")});
    show(Across{(new TextBox("bound", name))->bound_to(list), new TextBox("next", 2)});
    type("김기");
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
        QTest::mouseClick(find<Grid>(&form, "grid1")->verticalHeader()->viewport(), Qt::LeftButton, {}, {5, 5});
        type("N");
        click(find(&form, "close"));
    });
    BrowseWindow(&window, table, "etc").run();
    table.close();
    EXPECT_EQ(lines_of(LocalTable(path), {etc::name_tel, etc::edit1}), QStringList{"새 이름|N"});
}

} // namespace
} // namespace remicon
