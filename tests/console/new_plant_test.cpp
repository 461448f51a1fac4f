#include "console/ui/console_form.h"
#include "schema/sales.h"
#include "schema/shipping.h"
#include "support/desk.h"
#include "support/panel.h"

namespace remicon {
namespace {

using L = QStringList;

/// Adds a row in a code form's add strip: Tab from the list to the code box, the code or nothing, the name, Enter on
/// "추가". The list has the focus again afterwards.
void add_in_strip(const QString& code, const QString& name) {
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), "text3");
    type(code + "\n" + name + "\n\n");
}

/// Writes into a column of the row just added, in manage mode; then, back in select mode, picks the row above it.
void edit_and_pick_above(QWidget& form, int column, const QString& text) {
    press(Qt::Key_F2);
    for (int each = 0; each < column; ++each)
        press(Qt::Key_Right);
    type(text + "\n");
    save_picture(&form, "codes/" + form.objectName());
    press(Qt::Key_F2);
    press(Qt::Key_Up);
    type("\n");
}

QStringList stored(Database& database, const ServerTable& table, const Fields& fields) {
    return lines_of(database.fetch(table, "1 = 1 ORDER BY " + fields.front().name()), fields);
}

// The guide's first day of a new plant (docs/operating.md): every code table is filled from the keyboard, in the order
// that the guide gives, and each form leaves its picture for the guide in build/screens/codes/.
TEST(NewPlant, ItsCodeTablesAreFilledByKeysAsTheGuideSays) {
    Dialogs dialogs;
    Plant plant;
    TestPanel panel(plant);
    Running<ConsoleForm> console(plant);
    ConsoleForm* form = console.form();

    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    press(Qt::Key_Space);
    ASSERT_EQ(focused(), "text17");
    type("\n");

    dialogs.form("ger", [](QWidget& customers) {
        press(Qt::Key_Tab); // From the name search box to the list.
        add_in_strip("1", "(주)한울종합건설");
        add_in_strip("2", "새솔시청 도로과");
        edit_and_pick_above(customers, 2, "031-555-0201");
    });
    type("\n");
    EXPECT_EQ(focused(), "text20");
    dialogs.form("hyun", [](QWidget& sites) {
        press(Qt::Key_Tab);
        add_in_strip("", "솔빛마을 아파트 1공구");
        EXPECT_EQ((L{shown(&sites, "text3"), focused()}), (L{"0002", "text4"}));
        save_picture(&sites, "codes/hyun");
        press(Qt::Key_Backtab);
        press(Qt::Key_Backtab);
        type("\n");
    });
    type("\n");
    EXPECT_EQ(focused(), "text21");
    type("\n\n"); // Past the site's name and the order number.
    // A material's form opens from its box of the plan panel, proposes the first code, and the new row is picked.
    const auto add_material = [&](const QString& name, const QString& row, const std::function<void()>& open) {
        dialogs.form(name, [=](QWidget& opened) {
            add_in_strip("", row);
            save_picture(&opened, "codes/" + name);
            type("\n");
        });
        open();
    };
    const auto enter = [] { type("\n"); };
    add_material("gol", "부순자갈 25mm", enter);
    EXPECT_EQ(focused(), "text23");
    add_material("siment", "보통 포틀랜드", enter);
    EXPECT_EQ(focused(), "text24");
    dialogs.form("bhap", [](QWidget& mixes) {
        add_in_strip("1", "25-024-15");
        add_in_strip("1", "25-021-12");
        press(Qt::Key_F2);
        press(Qt::Key_Up);
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        type("표준형\n");
        save_picture(&mixes, "codes/bhap");
        press(Qt::Key_F2);
        type("\n");
    });
    type("\n");
    EXPECT_EQ(focused(), "text26"); // Past the admixture box, which is not on the Tab key's way.
    add_material("honhwa", "표준형", [form] { click(find(form, "txtHonhwa"), Click::Double); });
    type("\n120\n\n10\n\n\n\n\n\n\n\n");
    ASSERT_EQ(focused(), "command2");
    dialogs.yes("예정 등록 합니까?").no("예정 작업을 계속합니까?");
    type("\n");
    EXPECT_EQ(focused(), "grid3");

    press(Qt::Key_F5);
    type("1201");
    dialogs.form("car", [](QWidget& vehicles) {
        add_in_strip("1201", "강대호");
        add_in_strip("8422", "이만복");
        edit_and_pick_above(vehicles, 4, "Y");
    });
    type("\n");
    EXPECT_EQ((L{shown(form, "Text22"), shown(form, "Text35"), focused()}), (L{"1201", "강대호", "Text23"}));
    for (int presses = 0; presses < 4; ++presses)
        press(Qt::Key_Tab);
    dialogs.yes("1201차량을 물차로 등록 합니다.").ok("1201호 차량을 물차로 등록하였습니다.");
    press(Qt::Key_Space);
    press(Qt::Key_Tab);
    dialogs.form("물차현황", [](QWidget& trips) {
        save_picture(&trips, "codes/wator");
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        press(Qt::Key_Space);
    });
    press(Qt::Key_Space);
    EXPECT_TRUE(dialogs.all_seen());

    Database &sales = plant.sales, &shipping = plant.shipping;
    EXPECT_EQ(stored(sales, vrel110::table(), {vrel110::D11_CODE, vrel110::D11_CNAME, vrel110::D11_TEL}),
              (L{"100001|(주)한울종합건설|", "200001|새솔시청 도로과|031-555-0201"}));
    EXPECT_EQ(stored(sales, vrel165::table(), {vrel165::D16_CODE, vrel165::D16_CNAME, vrel165::D11_CODE}),
              L{"0001|솔빛마을 아파트 1공구|100001"});
    EXPECT_EQ(stored(sales, vrel140::table(), {vrel140::D14_CODE, vrel140::D14_NAME, vrel140::HONHWA}),
              (L{"1001|25-024-15|표준형", "1002|25-021-12|"}));
    EXPECT_EQ(stored(shipping, goljae::table(), {goljae::GNO, goljae::GOL}), L{"01|부순자갈 25mm"});
    EXPECT_EQ(stored(shipping, siment::table(), {siment::SNO, siment::SIMENT}), L{"01|보통 포틀랜드"});
    EXPECT_EQ(stored(shipping, honhwa::table(), {honhwa::hNO, honhwa::HONHWA}), L{"01|표준형"});
    EXPECT_EQ(stored(shipping, car::table(), {car::CNO, car::NAME, car::REM}), (L{"1201|강대호|", "8422|이만복|Y"}));
    using namespace yejung;
    EXPECT_EQ(stored(shipping, yejung::table(), {CODE, SCODE, HCODE, GNO, SNO, BCODE, HONHWA, YE, SPC_TIME}),
              L{"1|100001|0001|01|01|1001|표준형|120.00|10"});
    EXPECT_EQ(stored(shipping, wator::table(), {wator::CONO, wator::CNO, wator::CODE}), L{"1|1201|1"});
}

} // namespace
} // namespace remicon
