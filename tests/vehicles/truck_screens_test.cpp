#include "truck_desk.h"
#include "vehicles/ui/credited_trips.h"
#include "vehicles/ui/day_row_panel.h"
#include "vehicles/ui/trip_view.h"
#include "vehicles/ui/water_check_form.h"

#include <QHeaderView>

namespace remicon {
namespace {

using namespace car_work;

QStringList boxes(QWidget& form, const QStringList& names) {
    QStringList texts;
    for (const QString& name : names)
        texts << shown(&form, name);
    return texts;
}

class TruckScreens : public testing::Test, public TruckDesk {
protected:
    /// Opens the management form on the start car, 1001, and closes it with Esc.
    void manage(const std::function<void(QWidget&, Grid*)>& work) {
        dialogs.form("CAR대기_DISP", [&](QWidget& form) {
            work(form, find<Grid>(&form, "Grid2"));
            press(Qt::Key_Escape);
        });
        click(find(host(), "txt시작차량"));
    }
    static void choose_status(QWidget& form, int item) {
        auto* list = find<Combo>(&form, "Mycombobox1");
        ASSERT_TRUE(wait_until([&] { return list->isVisible(); }));
        list->setCurrentIndex(item);
        emit list->activated(item);
    }
};

TEST_F(TruckScreens, CreditedTripsAreSetFromTheKeyboard) {
    start();
    dialogs.form("가탕현황", [&](QWidget& form) {
        EXPECT_FALSE(host()->isEnabled());
        dialogs.ok("수정 저장되었습니다.");
        type_into(&form, "dayadjust", "2\n\n");
        EXPECT_EQ(shown_rows(find<Grid>(&form, "Grid1")), (L{"1001|한기사|2|3", "1002|박기사|0|0", "1003|최기사|0|0"}));
        save_picture(&form, "adjust");
        press(Qt::Key_Down);
        plant.truck.execute("DELETE FROM CarWork WHERE carno = '1002'");
        dialogs.ok("금일 운행 차량이 아님니다.");
        type_into(&form, "dayadjust", "5\n\n");
        EXPECT_EQ(boxes(form, {"carno", "dayadjust"}), (L{"1002", "0"}));
        click(find(&form, "Command1"));
    });
    CreditedTrips(station(), host()).run();
    EXPECT_EQ(totals().mid(2, 2), (L{"5|3|5", "1|8|7"}));

    station().yydate = QDate(2026, 3, 6);
    dialogs.form("가탕현황", [](QWidget& form) {
        click(find(&form, "save"));
        click(find(&form, "Command1"));
    });
    CreditedTrips(station(), host()).run();
}

TEST_F(TruckScreens, ThePanelEditsTheLineAndRotatesToAClickedTruck) {
    start();
    auto* list = find<Grid>(host(), "Grid2");
    EXPECT_EQ(boxes(*host(), {"txt대기차량수", "txt시작차량"}), (L{"   3 대", "1001"}));
    save_picture(host()->panel, "car_standby");
    click_cell(list, 0, 2);
    type("7\n");
    EXPECT_EQ(shown_rows(list, {0, 2}), (L{"1001|1", "1002|7", "1003|990"}));
    click(find(host(), "cmd시작차량정렬"));
    EXPECT_EQ(shown_rows(list, {0, 2}), (L{"1002|1", "1001|4", "1003|990"}));

    plant.clock.time = plant.clock.time.addSecs(61);
    click(find(host(), "Label10"), Click::Double);
    EXPECT_EQ(stamp(), "09:31:01");
    EXPECT_TRUE(host()->timer_enabled);
    const int height = host()->panel->height();
    click(find(host(), "Command9"));
    EXPECT_EQ(host()->panel->height(), height + 350);
    dialogs.form("browse", [](QWidget& window) {
        EXPECT_EQ(shown_rows(find<Grid>(&window, "grid1")).size(), 8);
        press(Qt::Key_Escape);
    });
    click_cell(list, 0, 0, Click::Right);
    dialogs.ok("통과");
    대기차량작업(station());
}

TEST_F(TruckScreens, TheManagementFormShowsAndChangesATrucksDay) {
    start();
    manage([&](QWidget& form, Grid* list) {
        EXPECT_TRUE(station().modes.귀착작업 && station().folder.exists("CARDISP.$$$") && !host()->loading);
        EXPECT_EQ(boxes(form, {"text100", "text101", "text102", "text103", "text104", "text02", "text31", "text202",
                               "text203", "text32"}),
                  (L{"1001", "대 기 중", "3", "3", "5", "3", "1", "5", "7", "12"}));
        dialogs.ok("수정 저장되었습니다.");
        choose_status(form, 4);
        save_picture(&form, "standby_form");

        click(find(&form, "Command2"));
        QWidget* editor = find(&form, "car_edit1");
        save_picture(&form, "car_edit");
        type_into(editor, "dayadjust", "1");
        find<TextBox>(editor, "drivername")->clear();
        dialogs.ok("이름을 입력 하세요.");
        click(find(editor, "save"));
        type_into(editor, "drivername", "Han");
        type_into(editor, "carno", "1002");
        dialogs.ok("1002 차량은 금일 이미 출근 등록되어 있습니다.");
        click(find(editor, "save"));
        EXPECT_TRUE(editor->isVisible());
        type_into(editor, "carno", "1001");
        click_cell(list, 3, 0); // The editor stays with the truck that it shows.
        dialogs.ok("수정 저장되었습니다.");
        click(find(editor, "save"));
        EXPECT_FALSE(editor->isVisible());

        EXPECT_FALSE(find(&form, "Command2")->isEnabled());
        dialogs.ok("출근 확인을 먼저 해주세요.").ok("출근 등록 하였습니다.");
        choose_status(form, 2);
        click(find(&form, "Command3"));
        click_header(list, 1);
        EXPECT_EQ(shown_rows(list, {0}), (L{"1004", "1002", "1003", "1001"}));
    });
    EXPECT_EQ(days("plandate = '2026-03-05' AND carno = '1001'", {drivername, carstatus, daytotal}), L{"Han|30|4"});
    EXPECT_EQ(totals()[3], "1|7|6");
    EXPECT_EQ(shown_rows(find<Grid>(host(), "Grid2"), {0}), (L{"1002", "1004", "1003"}));
    EXPECT_TRUE(plant.truck.fetch(truck_car::table(), "carnumber <> ''").empty());
    EXPECT_TRUE(host()->isEnabled() && host()->timer_enabled && !station().modes.any());
    EXPECT_FALSE(station().folder.exists("CARDISP.$$$"));
}

TEST_F(TruckScreens, TheManagementFormKeepsTheRegisterAndTheCardLog) {
    plant.truck.execute(
        "INSERT INTO CarTagLog (carno, idcardno) VALUES ('Error', '9'), ('1001', '1'), ('Error', '8'), ('Error', '8')");
    start();
    manage([&](QWidget& form, Grid* list) {
        click(find(&form, "Command4"));
        EXPECT_EQ(boxes(form, {"text100", "text101", "text103"}), (L{"1004", "2026-02-20", "0"}));
        click_header(list, 1);
        dialogs.yes("차번호:1001(한기사)번을 삭제 합니까?")
            .ok("삭제 되었습니다.")
            .ok("추가 되었습니다.")
            .ok("이미 있습니다.");
        for (const char* button : {"Command6", "Command5", "Command5"})
            click(find(&form, button));
        EXPECT_EQ(shown_rows(list, {0, 2}), (L{"0000|99", "1002|2", "1003|3", "1004|4"}));

        click(find(&form, "Command7"));
        auto* cards = find<Grid>(&form, "Grid1");
        EXPECT_EQ(shown_rows(cards, {2}), (L{"8", "8", "9"}));
        QTest::mouseClick(cards->verticalHeader()->viewport(), Qt::LeftButton, {}, {5, 5});
        EXPECT_EQ(shown_rows(cards, {2}), L{"9"});
    });
}

TEST_F(TruckScreens, TheStatusPanelWritesOnlyStatusAndOrder) {
    start();
    TextBox truck("text100", carno);
    truck.set_string("1002");
    DayRowPanel& panel = *new DayRowPanel(station(), DayRowPanel::car_status, &truck);
    panel.setParent(host());
    panel.show();
    panel.init();
    EXPECT_EQ(boxes(panel, {"drivername", "daytotal"}), (L{"박기사", ""}));
    save_picture(&panel, "car_status");
    type_into(&panel, "standbyorder", "12");
    find<OptionGroup>(&panel, "carstatus")->set_value(5);
    dialogs.ok("수정 저장되었습니다.").ok("금일 운행 차량이 아님니다.");
    click(find(&panel, "save"));
    EXPECT_EQ(days("carno = '1002'", {carstatus, standbyorder}), L{"40|12"});
    truck.set_string("1004");
    panel.init();
}

TEST_F(TruckScreens, TheCheckFormNeverMovesAWaterTripToAnotherDayNorLeavesOneWithoutATruck) {
    plant.shipping.execute("INSERT INTO wator (wDate, CONO, CNO, NAME) VALUES ('2026-03-04', 4, '3012', '박기사'), "
                           "('2026-03-04', 5, '2012', '최기사'), ('2026-03-03', 1, '2012', '최기사')");
    start().yydate = QDate(2026, 3, 4);
    open_water_check(station(), host());
    QWidget* form = find(host()->window(), "o_chul");
    auto* list = find<Grid>(form, "Grid1");
    ASSERT_TRUE(wait_until([] { return focused() == "Grid1"; }));
    EXPECT_FALSE(host()->isEnabled());

    press(Qt::Key_F3);
    type("12\n");
    dialogs.yes("자료를 지움니까?");
    press(Qt::Key_Delete);
    press(Qt::Key_Insert);
    type("7777\nKim\n3\nA\n");
    const auto pick = [](QWidget&) { press(Qt::Key_Return); };
    dialogs.form("car", pick); // The register is empty: no truck, so nothing to register.
    click(find(form, "Command1"));
    plant.shipping.execute("INSERT INTO car (CNO, NAME) VALUES ('1001', '한기사')");
    dialogs.form("car", [](QWidget& picker) { static_cast<QDialog&>(picker).reject(); });
    dialogs.form("car", pick).yes("차번호:1001 운전자:한기사\n\n등록").form("car", pick).yes("등록 하시겠슴니까?");
    for (int time = 0; time < 3; ++time)
        click(find(form, "Command1"));
    EXPECT_EQ(shown(form, "notice"), "이미 존재함니다.");
    EXPECT_EQ(shown_rows(list), (L{"1001|한기사|0|", "3012|박기사|0|", "7777|Kim|3|A"}));
    save_picture(form, "o_chul");
    click(find(form, "Command2"));
    press(Qt::Key_Insert);
    EXPECT_EQ(shown_rows(list).size(), 5);

    click(find(form, "Command4"));
    EXPECT_TRUE(host()->isEnabled());
    using namespace wator;
    EXPECT_EQ(lines_of(plant.shipping.fetch(wator::table(), "1 = 1 ORDER BY wDate, CONO"), {wDate, CONO, CNO, date}),
              (L{"2026.03.03|1|2012|", "2026.03.04|4|3012|2026.03.05", "2026.03.04|5|7777|2026.03.05",
                 "2026.03.04|6|1001|2026.03.05"}));
    open_water_check(station(), host()); // The station may end while it is open.
}

TEST_F(TruckScreens, TheTripViewCountsEveryTicketButTheDeleted) {
    plant.shipping.execute("INSERT INTO songjang (DATE, CONO, CNO, NAME, LUBE, CHEK) VALUES "
                           "('2026-03-05', 1, '1002', '박기사', 6, 0), ('2026-03-05', 2, '1001', '한기사', 0, 0), "
                           "('2026-03-05', 3, '1002', '이기사', 4.5, 5), ('2026-03-05', 4, '1003', '최기사', 6, 1)");
    start();
    dialogs.form("CAR_VIEW", [](QWidget& form) {
        EXPECT_EQ(shown_rows(find<Grid>(&form, "Grid2")), (L{"1001|한기사|1|0.00", "1002|이기사|2|10.50"}));
        EXPECT_EQ(shown(&form, "Text1"), "   2 대");
        save_picture(&form, "CAR_VIEW");
        click(find(&form, "Command1"));
    });
    TripView(station(), host()).run();
}

TEST_F(TruckScreens, DoubleClicksOnTheTripViewRecountOrOpenTheRegister) {
    plant.shipping.execute("INSERT INTO car (CNO, NAME) VALUES ('1001', '한기사')");
    start();
    dialogs.form("CAR_VIEW", [&](QWidget& form) {
        plant.shipping.execute("INSERT INTO songjang (DATE, CONO, CNO) VALUES ('2026-03-05', 1, '1001')");
        station().chul_song.requery();
        EXPECT_EQ(shown(&form, "Text1"), "   0 대");
        click(find<Grid>(&form, "Grid2")->viewport(), Click::Double);
        EXPECT_EQ(shown(&form, "Text1"), "   1 대");

        dialogs.form("car", [](QWidget&) { press(Qt::Key_Return); });
        QTest::mouseDClick(&form, Qt::LeftButton, {}, {2, 2});
        dialogs.form("car", [](QWidget& manager) {
            press(Qt::Key_Return); // Picks nothing in manage mode.
            EXPECT_TRUE(manager.isVisible());
            static_cast<QDialog&>(manager).reject();
        });
        click(find(&form, "Label1"), Click::Double);
        click(find(&form, "Command1"));
    });
    TripView(station(), host()).run();
}

} // namespace
} // namespace remicon
