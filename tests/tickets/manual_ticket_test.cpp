/*
 * Drives the manual ticket form by keyboard and mouse at a console and at an office station. A
 * free issue prints what was typed and leaves the server alone, while a modified issue is stored
 * and then printed. The form runs inside run_free_issue or run_modified_issue, so the script for
 * it, and for the boxes it opens, has to be queued in dialogs before that call. What was typed is
 * checked in the print buffer, and what was stored in the server tables.
 */
#include "platform/text/codepage.h"
#include "support/print_server.h"
#include "ticket_desk.h"
#include "tickets/ui/manual_ticket_form.h"

namespace remicon {
namespace {

using namespace print_buffer;

class ManualTicket : public testing::TestWithParam<Role>, public TicketDesk {
protected:
    ManualTicket() { start(GetParam()); }

    // Only queues the answer: the picker opens at a later keystroke or click, so pick() has to
    // come before it. With rows_down 0 the first row is taken.
    void pick(const QString& picker, int rows_down) {
        dialogs.form(picker, [rows_down](QWidget& form) {
            focus(find(&form, "grid1"));
            for (int step = 0; step < rows_down; ++step)
                press(Qt::Key_Down);
            press(Qt::Key_Return);
        });
    }
    void print(QWidget& form) { click(find(&form, "Command1")); }
};
INSTANTIATE_TEST_SUITE_P(At, ManualTicket, testing::Values(Role::Console, Role::Status),
                         [](const auto& each) { return each.param == Role::Console ? "Console" : "Office"; });

TEST_P(ManualTicket, AFreeIssuePrintsWhatIsTypedAndStoresNothing) {
    const QStringList untouched = everything();
    dialogs.form("zepo_song", [&](QWidget& form) {
        EXPECT_FALSE(main_form()->isEnabled());
        EXPECT_EQ(shown(&form, "Label1"), "임의발행");
        type("20260306\n2\n");
        EXPECT_EQ(shown(&form, "text3"), "새솔시청");
        // Site 0003 belongs to customer 100002, so the customer changes from 새솔시청 to 가람토건 along
        // with it.
        type("0003\n"); // Another customer's site.
        // The typed 78 is enough to find truck 5678, which brings its driver and the Y in CARNUM.
        type("1015\n78\n\n7\n6\n42\n9\n02\n02\n2\n1\n5\n");
        EXPECT_EQ(shown(&form, "text29"), "타사송장");
        EXPECT_EQ(buffer({SCODE, SAHO, HYUN, TIME, CNO, NAME, CARNUM, NUGE1, LUBE, NUGE2, CODE, GOL, SIMEN, BHAP, PRT}),
                  "100002|가람토건|물류센터|1015|5678|박기사|Y|7|6.00|42.00|9|부순골재|혼합시멘트|25-021-12|1");
        save_picture(&form, "zepo_song");
        // The first click is declined and the second accepted, so exactly one sheet may come out.
        // It is song31 because PRT is 1.
        dialogs.no("송장 인쇄 하시겠습니까?").yes("송장 인쇄 하시겠습니까?");
        print(form);
        print(form);
        press(Qt::Key_Escape);
    });
    run_free_issue(station(), main_form());
    EXPECT_EQ(printed(plant, GetParam()), L{"song31"});
    EXPECT_EQ(main_form()->messages, L{"타사송장 인쇄완료"});
    EXPECT_EQ(everything(), untouched);
    EXPECT_TRUE(main_form()->isEnabled());
    EXPECT_FALSE(station().modes.any());
}

TEST_P(ManualTicket, PickersFillTheBufferAndACancelledOneChangesNothing) {
    dialogs.form("zepo_song", [&](QWidget& form) {
        pick("ger", 1);
        // Two customer codes begin with 1, and one row down is the second of them, 100002.
        type_into(&form, "text2", "1\n");
        pick("hyun", 0);
        type("\n");
        EXPECT_EQ(buffer({SCODE, S_TEL, HCODE, HYUN}), "100002|555-12|0003|물류센터");

        pick("car", 1);
        type("\n\n");
        EXPECT_EQ(buffer({CNO, NAME, CARNUM}), "5678|박기사|Y");
        // An unknown truck number is kept as typed, but the driver and mark of the previous truck
        // must go.
        type_into(&form, "text7", "4444\n");
        EXPECT_EQ(buffer({CNO, NAME, CARNUM}), "4444||");

        pick("siment", 1);
        type_into(&form, "text22", "\n");
        // Escape in the mix picker leaves BHAP empty and the cement that was chosen before in
        // place.
        dialogs.form("bhap", [](QWidget&) { press(Qt::Key_Escape); });
        type("7\n");
        EXPECT_EQ(buffer({SNO, SIMEN, FLY, BHAP}), "02|혼합시멘트|15|");

        type_into(&form, "text18", "5");
        pick("bhap", 0);
        click(find(&form, "text18"), Click::Double);
        EXPECT_EQ(buffer({M_BCODE, M_BHAP}), "9005|  -1:5");
        click(find(&form, "Command2"));
    });
    run_free_issue(station(), main_form());
}

TEST_P(ManualTicket, AModifiedIssueStaysOpenUntilItIsStored) {
    // If this leftover code were looked up, GOL would turn into 강자갈. The ticket must keep its own
    // 부순골재.
    station().song3_prt.update(station().song3_prt.first(), GNO, "01"); // Left by an earlier ticket.
    dialogs.form("zepo_song", [&](QWidget& form) {
        EXPECT_EQ(shown(&form, "Label1"), "수정발행");
        // The lone 3 is the new quantity and the 2 a plan number that does not fit the ticket's
        // customer. The store is refused, nothing is printed and the form stays open for the
        // correction in text24.
        type("\n\n\n\n\n\n\n3\n\n2\n\n\n\n");
        dialogs.yes("송장 인쇄 하시겠습니까?").ok("예정작업후 다시 작업해주세요!!!");
        print(form);
        EXPECT_EQ(printed(plant, GetParam()), L{});
        type_into(&form, "text24", "1");
        dialogs.yes("송장 인쇄 하시겠습니까?");
        print(form);
    });
    EXPECT_EQ(run_modified_issue(station(), main_form(), ticket(2))[LUBE], 3);
    EXPECT_EQ(ticket(2, {LUBE, GOL, SAHO}), "3.00|부순골재|한울건설");
    // 6 + 3 + 4 = 13 shipped, 30 - 13 = 17 left.
    EXPECT_EQ(totals(1), "3|13.00|17.00");
    EXPECT_EQ(buffer({F_CARNO, CARNUM}), "1234|Y");
    EXPECT_EQ(printed(plant, GetParam()), L{"song30"});
}

TEST_P(ManualTicket, APrintThatTheDefaultPrinterRefusesIsToldAndLoggedAndOnlyAStoredTicketStandsUnprinted) {
    PrintServer cups;
    // From here on the server turns print jobs down, and the empty printer setting sends them to
    // the default printer.
    cups.refuse();
    plant.set_ini("devices", "printer", "", GetParam());
    const QString refused = "프린터 PDF이(가) 인쇄 작업을 받지 않고 있습니다: 작업 거부.";
    // Read again on each call, since the log grows between the two checks.
    const auto day_log = [&] { return from_codepage(read_file(station().folder.path(station().lcsefname))); };
    dialogs.form("zepo_song", [&](QWidget& form) {
        type("20260306");
        dialogs.yes("송장 인쇄 하시겠습니까?").error(refused);
        print(form);
        // A free issue's form stays open after printing and needs Escape. The modified issue below
        // closes by itself once it is stored.
        press(Qt::Key_Escape);
    });
    run_free_issue(station(), main_form());
    // Checked before the second form is queued, so that a box the first one never showed is not
    // missed.
    EXPECT_TRUE(dialogs.all_seen());
    EXPECT_EQ(main_form()->messages, L{}) << "nothing was printed";
    EXPECT_THAT(day_log(), Says("임의 송장 인쇄실패: " + refused));
    EXPECT_EQ(station().notices.text(), "") << "a free issue is stored nowhere";

    dialogs.form("zepo_song", [&](QWidget& form) {
        type("\n\n\n\n\n\n\n3\n\n2\n\n\n\n");
        type_into(&form, "text24", "1");
        dialogs.yes("송장 인쇄 하시겠습니까?").error(refused);
        print(form);
    });
    EXPECT_EQ(run_modified_issue(station(), main_form(), ticket(2))[LUBE], 3) << "stored all the same";
    EXPECT_EQ(station().notices.text(),
              QString(GetParam() == Role::Console ? "송장 2번 인쇄실패: 전체송장에서 F3으로 재발행하세요."
                                                  : "송장 2번 인쇄실패: 송장관리에서 F3으로 재발행하세요."))
        << "where this station lists the day's tickets";
    EXPECT_THAT(day_log(), Says("송장 2번 인쇄실패: " + refused));
    EXPECT_EQ(cups.printed(), L{});
}

} // namespace
} // namespace remicon
