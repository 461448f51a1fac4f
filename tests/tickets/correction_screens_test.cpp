/*
 * Drives the ticket correction screens by keys, clicks and typed text, then compares the stored
 * tickets, the plans' totals, the print buffer and the printed reports. A test tells `dialogs` how
 * to answer before it presses the key that raises the question, because the screen does not return
 * control until it is left. `TicketScreens` works at one station. `TwoStations` adds a console on
 * the same plant, which changes tickets behind a screen that the office already has open, and runs
 * on both databases.
 */
#include "ticket_desk.h"
#include "tickets/plan_corrections.h"
#include "tickets/ui/correction_screen.h"
#include "tickets/ui/divert_form.h"
#include "tickets/ui/editable_screen.h"
#include "tickets/ui/plan_ticket_list.h"
#include "vehicles/trip_table.h"

namespace remicon {
namespace {

using namespace print_buffer;

// Presses the first button whose caption matches exactly. FAIL ends this helper but not the test
// that called it.
void push(QWidget& form, const QString& caption) {
    for (QPushButton* button : form.findChildren<QPushButton*>())
        if (button->text() == caption)
            return click(button);
    FAIL() << "no button " << caption.toStdString();
}

class TicketScreens : public testing::Test, public TicketDesk {
protected:
    using Work = std::function<void(QWidget& form, Grid* grid)>;

    /// Works a screen, and leaves it by its quit button.
    void work_in(const QString& name, const Work& work, const std::function<void()>& open) {
        // The handler is registered before `open`, which comes back after the screen has been
        // left. So the main form is checked as disabled inside the handler and as enabled after
        // `open`.
        dialogs.form(name, [&](QWidget& form) {
            EXPECT_FALSE(main_form()->isEnabled());
            work(form, find<Grid>(&form, "Grid1"));
            // The work may have closed the screen itself, with Esc for instance, and then there is
            // no button left to click.
            if (form.isVisible())
                click(find(&form, "Command1"));
        });
        open();
        EXPECT_TRUE(main_form()->isEnabled());
        EXPECT_FALSE(station().modes.any());
    }
    void in_day_list(const Work& work) {
        work_in("sujung", work, [&] { run_correction_screen(station(), main_form()); });
    }
    void in_editable_list(const Work& work) {
        work_in("sujung1", work, [&] { EditableScreen(station(), main_form()).run(); });
    }
    void in_plan_list(int plan, const Work& work) {
        work_in("car_disp", work, [&] { PlanTicketList(station(), main_form(), plan).run(); });
    }
    static QStringList shown_buttons(QWidget& form) {
        QStringList captions;
        for (QPushButton* button : form.findChildren<QPushButton*>())
            if (button->isVisible() && !button->text().isEmpty())
                captions << button->text();
        // Sorted, so that the comparison does not depend on the order in which the form made its
        // buttons.
        captions.sort();
        return captions;
    }
};

TEST_F(TicketScreens, TheDayListCorrectsItsCurrentTicketByKey) {
    start();
    in_day_list([&](QWidget& form, Grid* grid) {
        // Two answers to the same question, used in turn: the first Delete is declined and leaves
        // ticket 4 as it was, the second goes through.
        dialogs.no("삭제 하시겠습니까?").yes("삭제 하시겠습니까?");
        press(Qt::Key_Delete);
        EXPECT_EQ(ticket(4)[CHEK], 0);
        press(Qt::Key_Delete);
        // Plan 1 holds tickets 1, 2 and 4 with 6, 5 and 4 m³ of an order of 30. Without ticket 4
        // that is two trips, 11.00 shipped and 19.00 left.
        EXPECT_EQ(totals(1), "2|11.00|19.00");
        press(Qt::Key_Up);
        dialogs.yes("호기 수정 하시겠습니까?");
        press(Qt::Key_F5);

        // The reason is typed twice. Esc drops the first and gives the focus back to the grid, and
        // the rows below show that only the second was stored, without its leading space.
        click_cell(grid, 0, 5);
        press(Qt::Key_F2);
        type("버림");
        press(Qt::Key_Escape);
        EXPECT_EQ(focused(), "Grid1");
        press(Qt::Key_F2);
        type(" 슬럼프 불량");
        save_picture(&form, "sujung_reason");
        dialogs.yes("회차 처리 하시겠습니까?");
        press(Qt::Key_Return);

        press(Qt::Key_Down);
        dialogs.yes("재발행 하시겠습니까?");
        press(Qt::Key_F3);
        EXPECT_EQ(buffer({CONO, CHEK, F_CARNO, CARNUM}), "2|2||Y");
        EXPECT_EQ(printed(plant), L{"song30"});
        EXPECT_EQ(shown_rows(grid, {0, 14, 21, 22}),
                  (L{"1|1|회차|슬럼프 불량", "2|1|재발|", "3|1|호기|", "4|1|삭제|"}));
    });
    // Tickets 1 and 4 are out, so ticket 2 alone counts, with 5 m³. A reprint does not take a
    // ticket out of the totals.
    EXPECT_EQ(totals(1), "1|5.00|25.00");
    EXPECT_EQ(main_form()->totals_runs, 1);
}

TEST_F(TicketScreens, AReprintThatCannotBeStoredIsNotPrinted) {
    start();
    in_day_list([&](QWidget&, Grid*) {
        // The COMMIT fails, so the reprint mark is not kept. Nothing may be printed then, or a
        // paper would be out that the database knows nothing of. The fault ends with this block,
        // before the screen is left.
        const FailingStatement fault(station().nhnd, 1, "COMMIT");
        dialogs.yes("재발행 하시겠습니까?").error("");
        press(Qt::Key_F3);
    });
    EXPECT_EQ(ticket(4)[CHEK], 0);
    EXPECT_EQ(printed(plant), L{});
}

TEST_F(TicketScreens, HeadersMarkAndSort) {
    start();
    in_day_list([&](QWidget&, Grid* grid) {
        click_header(grid, 11);
        EXPECT_EQ(shown_rows(grid, {0}), (L{"1", "3", "2", "4"}));
        press(Qt::Key_Down);
        click_header(grid, 8); // Does nothing.
        EXPECT_EQ(grid->column(11).background, Qt::yellow);
        click_header(grid, 0);
        // Row 2 in the order by number is ticket 3, which stood at row 1 in the order before: the
        // selection follows the ticket, not the row.
        EXPECT_EQ(grid->currentIndex().row(), 2);
        EXPECT_FALSE(grid->column(11).background.isValid());
    });
}

TEST_F(TicketScreens, OnlyTheScreensOwnModifiedIssueMovesATrip) {
    차량운행현황(start());
    // Queues the question and the form before F4 raises them. The question about printing is
    // queued inside the form's handler, as it comes up when the form's own button is pushed.
    const auto change_truck = [&](const QString& truck) {
        dialogs.yes("수정발행 하시겠습니까?").form("zepo_song", [&](QWidget& form) {
            type_into(&form, "text7", truck + "\n");
            dialogs.yes("송장 인쇄 하시겠습니까?");
            push(form, "송장 인쇄");
        });
        press(Qt::Key_F4);
    };
    const auto trips = [&] { return lines_of(station().c_차량일운행, {차량일운행::cno, 차량일운행::일회전수}); };
    in_day_list([&](QWidget& form, Grid*) {
        change_truck("78");
        EXPECT_EQ(trips(), (L{"1234|2", "5678|2"}));

        dialogs.no("재발행 하시겠습니까?");
        push(form, "재발행(F3)"); // The keys now go to the key-driven corrections.
        // This change gives ticket 4 to truck 1234, as the check of CNO below shows, and yet the
        // trips stay as they were after the first change.
        change_truck("1234");
        EXPECT_EQ(trips(), (L{"1234|2", "5678|2"}));
        dialogs.yes("회차 처리 하시겠습니까?");
        press(Qt::Key_F2);
        // On this path F2 asks for no reason and stores a standard one. The main form's totals
        // have also run by now, with the screen still open.
        EXPECT_EQ(ticket(4, {CNO, CHEK_CONT, REMK}), "1234|회차|임의 회차");
        EXPECT_EQ(totals(1), "2|11.00|19.00");
        EXPECT_EQ(main_form()->totals_runs, 1);
    });
}

TEST_F(TicketScreens, TheOfficeHasFewerButtons) {
    start(Role::Status);
    in_day_list([&](QWidget& form, Grid*) {
        EXPECT_FALSE(shown_buttons(form).contains("회차(F2)"));
        // The key works although its button is hidden. The ticket it turns back is number 4, which
        // is why the plan's list below shows just 1 and 2.
        press(Qt::Key_F2);
        dialogs.yes("회차 처리 하시겠습니까?");
        press(Qt::Key_Return);
    });
    in_plan_list(1, [&](QWidget& form, Grid* grid) {
        EXPECT_EQ(shown_buttons(form), (L{"인쇄", "탕수수정"}));
        EXPECT_EQ(form.height(), 480);
        EXPECT_EQ(shown_rows(grid, {8}), (L{"1", "2"}));
    });
}

TEST_F(TicketScreens, ThePlanListCorrectsRenumbersAndRetotalsOnQuitting) {
    // Puts ticket 4 before ticket 1 in time, so that the renumbering below has an order to change.
    plant.shipping.execute("UPDATE songjang SET TIME = '0750' WHERE CONO = 4");
    start();
    in_plan_list(1, [&](QWidget& form, Grid* grid) {
        // The file marks the list as open: it is there while the screen runs and gone once it has
        // been left.
        EXPECT_EQ(read_file(station().folder.path("CARDISP.$$$")), "Ye_R");
        press(Qt::Key_Down);
        dialogs.yes("탕수 수정 하시겠습니까?").yes("누계 및 차대수 전체를 수정 하시겠습니까?");
        push(form, "탕수수정");
        push(form, "누계 및 차대수 수정");
        // The sums run in order of time: ticket 4 with 4 m³, ticket 1 with 6 and ticket 2 with 5
        // give 4.00, 10.00 and 15.00, as trips 1 to 3. Ticket 1 alone carries the mark of the
        // single correction made before.
        EXPECT_EQ(shown_rows(grid, {0, 8, 6, 5, 7}), (L{"1|4|1|4.00|", "2|1|2|10.00|탕수", "3|2|3|15.00|"}));
        EXPECT_EQ((L{shown(&form, "Text2"), shown(&form, "Text8"), shown(&form, "Text9")}),
                  (L{"한울건설", "15.00", "3"}));
        EXPECT_EQ(grid->currentIndex().row(), 1);
        save_picture(&form, "car_disp");

        press(Qt::Key_Down);
        dialogs.yes("삭제 하시겠습니까?");
        push(form, "삭제");
        // Ticket 2 is gone, which leaves 4 + 6 = 10 m³ in two trips. Turning ticket 1 back then
        // leaves the 4 m³ of ticket 4.
        EXPECT_EQ(totals(1), "2|10.00|20.00");
        push(form, "회차");
        dialogs.yes("회차 처리 하시겠습니까?");
        type("고장\n");
        EXPECT_EQ(ticket(1, {CHEK_CONT, REMK}), "회차|고장");
        EXPECT_EQ(totals(1), "1|4.00|26.00"); // At once, as Esc would close without re-totalling.
        press(Qt::Key_Escape);
        // Esc does not close the list here, so `work_in` leaves it by the quit button, and the
        // totals run once.
        EXPECT_TRUE(form.isVisible());
    });
    EXPECT_EQ(totals(1), "1|4.00|26.00");
    EXPECT_EQ(main_form()->totals_runs, 1);
    EXPECT_FALSE(station().folder.exists("CARDISP.$$$"));

    // No answers are queued for these buttons, as plan 3 has no ticket to ask about.
    in_plan_list(3, [&](QWidget& form, Grid*) {
        for (const char* caption : {"재발행", "삭제", "수정발행", "회차", "탕수수정", "누계 및 차대수 수정"})
            push(form, caption);
        click(find(&form, "Text7")); // No control has the focus after this.
        press(Qt::Key_Escape);
    });
    // Still 1: leaving the second list by Esc, with no control in focus, has not run the totals
    // again.
    EXPECT_EQ(main_form()->totals_runs, 1);
}

TEST_F(TicketScreens, ThePlanListReprintsARangeAndMovesItsTickets) {
    start();
    in_plan_list(1, [&](QWidget& form, Grid* grid) {
        type_into(&form, "Text10", "2\n");
        // The first push finds the end of the range empty and asks for it. The question about the
        // range comes after 999 is entered, and while it is open ticket 2 is deleted behind the
        // list, so just ticket 4 is reprinted and ticket 2 is reported.
        dialogs.ok("입력을 다시해주십시요.").yes("  2 번 부터999 번 까지\n재발행 하시겠습니까?", [&](QMessageBox&) {
            plant.shipping.execute("UPDATE songjang SET CHEK = 1 WHERE CONO = 2");
        });
        dialogs.ok("다른 곳에서 지우거나 고친 송장은 재발행하지 않았습니다: 2번");
        push(form, "인쇄");
        type_into(&form, "Text11", "999\n\n");
        EXPECT_EQ(tickets({CHEK}), (L{"0", "1", "0", "2"}));
        EXPECT_EQ(printed(plant), L{"song30"});
        EXPECT_EQ(buffer({CONO, F_CARNO}), "4|1234");

        // Three tries at moving the tickets: with no plan chosen, with plan 9, which is not
        // registered, and last with the third entry of the list, which is plan 3.
        dialogs.ok("새로운 예정 번호를 선택해야합니다.").yes("송장전체를 이동").ok("등록되지 않은 예정 번호");
        push(form, "전체이동");
        focus(find(&form, "Combo1"));
        type("9\n\n");
        find<Combo>(&form, "Combo1")->setCurrentIndex(2);
        dialogs.yes("송장전체를 이동").ok("예정의 출하량, 잔량 및 차대수를 확인");
        push(form, "전체이동");
        EXPECT_EQ(shown_rows(grid), L{});
    });
    // Ticket 2 moves with the others although it is deleted. Ticket 3 belongs to plan 2 and stays,
    // and plan 1 has its whole 30 m³ open again.
    EXPECT_EQ(tickets({CODE}), (L{"3", "3", "2", "3"}));
    EXPECT_EQ(totals(1), "0|0.00|30.00");
}

TEST_F(TicketScreens, TheOlderBuilderListsTheDaysTripsFromTheMonthView) {
    start().period = {.start_date1 = {}, .end_date1 = {}, .s_date = {2026, 3, 1}, .e_date = {2026, 3, 31}};
    in_plan_list(1, [&](QWidget& form, Grid* grid) {
        // The cast relies on the form handed over under the name "car_disp" being the
        // PlanTicketList that `in_plan_list` has just opened.
        static_cast<PlanTicketList&>(form).g_ini();
        EXPECT_EQ(grid->column_count(), 9);
        EXPECT_EQ(shown_rows(grid, {8, 3}), (L{"1|0800", "2|0820", "4|0900"}));
    });
}

TEST_F(TicketScreens, TheEditableListKeepsNumbersUniqueAndSumsRight) {
    start();
    in_editable_list([&](QWidget& form, Grid* grid) {
        // Number 3 is taken by another ticket, so the entry is refused and the numbers below are
        // still 1 to 4.
        dialogs.ok("같은 번호의 송장");
        type("3\n");
        click_cell(grid, 0, 8);
        type("2.5\n");
        // Ticket 1 falls from 6 to 2.50 m³, so the running sums after it in plan 1 fall by 3.50 as
        // well: 11.00 to 7.50 and 15.00 to 11.50. Ticket 3 is in plan 2 and keeps its 3.00. Just
        // the ticket that was typed over gets status 3.
        EXPECT_EQ(tickets({CONO, NUGE2, CHEK}), (L{"1|2.50|3", "2|7.50|0", "3|3.00|0", "4|11.50|0"}));
        EXPECT_EQ(totals(1), "3|11.50|18.50");

        // Enter alone changes nothing, so the ticket must not be marked as modified.
        click_cell(grid, 1, 12);
        type("\n");
        EXPECT_EQ(ticket(2, {CNO, CHEK}), "5678|0");
        click_cell(grid, 1, 11);
        // The first Enter keeps the time and moves on to the truck. Truck 4444 has no driver on
        // record, so the name is emptied rather than left as the former driver's.
        type("\n4444\n");
        EXPECT_EQ(ticket(2, {TIME, CNO, NAME, CHEK}), "0820|4444||3");
        click_cell(grid, 3, 12);
        // Two digits are enough: the "car" form comes up for "34", and Enter there takes truck
        // 1234 with its driver.
        dialogs.form("car", [](QWidget&) { type("\n"); });
        type("34\n");
        EXPECT_EQ(ticket(4, {CNO, NAME, CHEK}), "1234|김기사|3");
        save_picture(&form, "sujung1");

        // The Delete key does nothing in this list, so the question is queued after it, for the
        // button.
        press(Qt::Key_Delete);
        dialogs.yes("삭제 하시겠습니까?");
        push(form, "삭  제");
        click_header(grid, 12); // Ticket 2 comes last, with a running sum that is not its plan's.
        // Spoils the stored figures just before quitting. Plan 1 must come out as 2.50 + 5 = 7.50,
        // added up from the volumes and not read from a running sum of 77. Plan 2 keeps the 99, as
        // none of its tickets was corrected here.
        plant.shipping.execute("UPDATE yejung SET CH = 99");
        plant.shipping.execute("UPDATE songjang SET NUGE2 = 77");
    });
    EXPECT_EQ((L{totals(1), totals(2)}), (L{"2|7.50|22.50", "1|99.00|7.00"}));
}

TEST_F(TicketScreens, TheDivertFormActsOnEnterInItsConfirmationBoxOnly) {
    start().chul_song.go(1);
    const QStringList untouched = everything();
    // The first keys name no plan. The second name plan 2 but put something other than Enter into
    // the confirmation box. Neither may write anything.
    for (const char* keys : {"\n\n\n", "2\n\n1"}) {
        dialogs.form("hoycar", [&](QWidget&) { type(keys); });
        DivertForm(station(), main_form()).run();
    }
    EXPECT_EQ(everything(), untouched);

    dialogs.form("hoycar", [&](QWidget& form) {
        save_picture(&form, "hoycar");
        dialogs.ok("등록되지 않은 예정 번호");
        // Plan 9 is not registered, so the form reports it and stays open for the next entry.
        type("9\n\n\n");
        type("2\n\n\n");
    });
    DivertForm(station(), main_form()).run();
    // The diverted load gets a ticket of its own, number 5 after the four there were, in plan 2.
    EXPECT_EQ(buffer({CONO, CODE, TIME, F_CARNO, CARNUM}), "5|2|0930|1234|Y");
    EXPECT_EQ(printed(plant), L{"song30"});
}

/// The office corrects from lists that it has read earlier, while the console corrects the same tickets.
class TwoStations : public OnBothDatabases, public TicketDesk {
protected:
    // The desk's own station is the office. The console is a second running program on the same
    // plant, so what it writes reaches the office's open lists only when they read again.
    TwoStations() : TicketDesk(GetParam()) {
        start(Role::Status);
        console.emplace(plant, Role::Console);
    }
    Station& at_console() { return console->station(); }
    /// What the console does with its own rule.
    void console_corrects(int number, Correction correction) {
        // Read anew first, so that the console starts from the tickets as stored and is not itself
        // refused over an older copy.
        at_console().chul_song.requery();
        ASSERT_FALSE(
            correct_ticket(at_console(), *at_console().chul_song.find(equals(CONO, number)), correction).refused());
    }
    // Unlike `work_in`, it leaves the list by its button in each case and checks nothing about the
    // main form.
    void in_office_list(const std::function<void(QWidget& form, Grid* grid)>& work) {
        dialogs.form("sujung", [&](QWidget& form) {
            work(form, find<Grid>(&form, "Grid1"));
            click(find(&form, "Command1"));
        });
        run_correction_screen(station(), main_form());
    }

    std::optional<Running<>> console;
};
ON_BOTH_DATABASES(TwoStations);

TEST_P(TwoStations, AModifiedIssueWritesNothingOverATicketThatTheConsoleHasDeletedMeanwhile) {
    QStringList after_console;
    in_office_list([&](QWidget&, Grid* grid) {
        click_cell(grid, 0, 0);
        dialogs.yes("수정발행 하시겠습니까?").form("zepo_song", [&](QWidget& form) {
            // The console deletes ticket 1 while the office's form for the same ticket is already
            // open, so the form is out of date when it prints.
            dialogs.form("sujung", [&](QWidget& console_list) {
                click_cell(find<Grid>(&console_list, "Grid1"), 0, 0);
                dialogs.yes("삭제 하시겠습니까?");
                press(Qt::Key_Delete);
                click(find(&console_list, "Command1"));
            });
            run_correction_screen(at_console(), console->form());
            // Taken after the console's change and before the office's attempt. Finding the same
            // state at the end shows that the office wrote nothing at all.
            after_console = everything();
            dialogs.yes("송장 인쇄 하시겠습니까?").ok("송장 1번\n구분: 수정 → 삭제", [](QMessageBox& box) {
                save_picture(&box, "zepo_song_changed_elsewhere");
            });
            click(find(&form, "Command1"));
        });
        press(Qt::Key_F4);
        // The refusal also brings the office's list up to date.
        EXPECT_EQ(shown_rows(grid, {0, 21}).first(), "1|삭제");
    });
    EXPECT_EQ(ticket(1, {CHEK, CHEK_CONT}), "1|삭제");
    // Without ticket 1 the plan has 5 + 4 = 9 m³, counted once, by the console.
    EXPECT_EQ(totals(1), "2|9.00|21.00");
    EXPECT_EQ(everything(), after_console);
    EXPECT_EQ(printed(plant, Role::Status), L{});
}

TEST_P(TwoStations, ACorrectionOfATicketThatTheConsoleHasChangedIsRefusedUnlessItIsSoAlready) {
    // What the console does first, the key that the office presses afterwards, the question it
    // raises, the change it is told of and the row it then sees. `told` is null where both want
    // the same: the ticket is deleted already, so there is nothing to refuse.
    const struct {
        Correction at_console;
        Qt::Key key;
        const char *question, *told, *shown;
    } cases[] = {{Correction::Delete, Qt::Key_Delete, "삭제 하시겠습니까?", nullptr, "4|1|삭제"},
                 {Correction::Delete, Qt::Key_F3, "재발행 하시겠습니까?", "구분: (없음) → 삭제", "4|1|삭제"},
                 {Correction::Delete, Qt::Key_Insert, "복구 하시겠습니까?", "구분: (없음) → 삭제", "4|1|삭제"},
                 {Correction::Delete, Qt::Key_F6, "탕수 수정 하시겠습니까?", "구분: (없음) → 삭제", "4|1|삭제"},
                 {Correction::SwapUnit, Qt::Key_F5, "호기 수정 하시겠습니까?", "호기: 1 → 2", "4|2|호기"},
                 {Correction::Reprint, Qt::Key_Delete, "삭제 하시겠습니까?", "구분: (없음) → 재발", "4|1|재발"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.question);
        // Puts ticket 4 back between the cases, which share one database.
        plant.shipping.execute("UPDATE songjang SET CHEK = 0, CHEK_CONT = '', BNO = '1' WHERE CONO = 4");
        in_office_list([&](QWidget&, Grid* grid) {
            // Comes after the list has been opened, so that the office corrects from what it read
            // before.
            console_corrects(4, each.at_console);
            const QStringList after_console = everything();
            dialogs.yes(each.question);
            if (each.told)
                dialogs.ok(each.told);
            press(each.key);
            EXPECT_EQ(everything(), after_console);
            EXPECT_EQ(shown_rows(grid, {0, 14, 21}).last(), each.shown);
        });
    }
    EXPECT_EQ(printed(plant, Role::Status), L{});
}

// Renumbering a plan rewrites the trip number and cumulative m³ of all its tickets, and a list read before is still
// good for correcting them: only a figure typed over one that has moved is refused.
TEST_P(TwoStations, TheConsoleRenumberingAPlanRefusesNoCorrectionThatLeavesTheFiguresAlone) {
    // Corrects ticket 1 and renumbers its plan, which moves the figures of the tickets after it,
    // and returns the state that results.
    const auto console_renumbers = [&](Correction first_ticket) {
        console_corrects(1, first_ticket);
        renumber_trips(at_console(), 1);
        return everything();
    };
    const Fields status_and_figures{CHEK_CONT, NUGE1, NUGE2};
    in_office_list([&](QWidget&, Grid* grid) {
        // With ticket 1 out, ticket 2 begins at 5.00 and ticket 4 becomes trip 2 at 5 + 4 = 9.00,
        // while the office's list still has it as trip 3 at 15.00. The reprint must go through and
        // keep the console's figures.
        console_renumbers(Correction::Delete);
        dialogs.yes("재발행 하시겠습니까?");
        click_cell(grid, 3, 0);
        press(Qt::Key_F3);
        EXPECT_EQ(ticket(4, status_and_figures), "재발|2|9.00");

        console_renumbers(Correction::Restore);
        dialogs.yes("삭제 하시겠습니까?");
        click_cell(grid, 1, 0);
        press(Qt::Key_Delete);
        // With ticket 1 back, ticket 2 is trip 2 at 6 + 5 = 11.00. Deleting it leaves 6 + 4 =
        // 10.00 in the plan, while the ticket keeps the figures it had.
        EXPECT_EQ(ticket(2, status_and_figures), "삭제|2|11.00");
        EXPECT_EQ(totals(1), "2|10.00|20.00");

        // The modified issue's form holds the figures too, and writes back only those that the operator typed.
        dialogs.yes("수정발행 하시겠습니까?").form("zepo_song", [&](QWidget& form) {
            console_renumbers(Correction::Delete);
            dialogs.yes("송장 인쇄 하시겠습니까?");
            click(find(&form, "Command1"));
        });
        click_cell(grid, 3, 0);
        press(Qt::Key_F4);
        // Tickets 1 and 2 are both deleted by now, so ticket 4 is the first trip, at its own 4.00.
        EXPECT_EQ(ticket(4, status_and_figures), "수정|1|4.00");

        QStringList after_console;
        dialogs.yes("수정발행 하시겠습니까?").form("zepo_song", [&](QWidget& form) {
            // Here the operator has typed over a figure that the console then moves: with ticket 1
            // back, ticket 4 goes from 4.00 to 10.00 and from trip 1 to 2. The whole issue is
            // refused, not that figure alone.
            type_into(&form, "text9", "7");
            after_console = console_renumbers(Correction::Restore);
            dialogs.yes("송장 인쇄 하시겠습니까?").ok("송장 4번\n출하누계: 4.00 → 10.00\n차대수: 1 → 2");
            click(find(&form, "Command1"));
        });
        click_cell(grid, 3, 0);
        press(Qt::Key_F4);
        EXPECT_EQ(everything(), after_console);
    });
    // One report for the reprint and one for the modified issue that went through; the refused
    // issue printed nothing.
    EXPECT_EQ(printed(plant, Role::Status), (L{"song30", "song30"}));
}

TEST_P(TwoStations, TheOtherScreensKeepTheirTicketsAsShownToo) {
    // Swaps the ticket's unit and returns the state afterwards, which the office's refused attempt
    // must leave as it is.
    const auto changed_at_console = [&](int number) {
        console_corrects(number, Correction::SwapUnit);
        return everything();
    };
    QStringList after_console;
    dialogs.form("car_disp", [&](QWidget& form) {
        after_console = changed_at_console(1);
        // The plan's list was read before the swap, so its correction is answered with the unit's
        // change and not carried out.
        dialogs.yes("탕수 수정 하시겠습니까?").ok("호기: 1 → 2");
        push(form, "탕수수정");
        click(find(&form, "Command1"));
    });
    PlanTicketList(station(), main_form(), 1).run();
    EXPECT_EQ(ticket(1, {CHEK, BNO}), "4|2");

    station().chul_song.go(1);
    dialogs.form("hoycar", [&](QWidget&) {
        // The form is already open when the console makes its change, and the Enter in the
        // confirmation box comes too late. No new ticket may appear.
        after_console = changed_at_console(2);
        dialogs.ok("호기: 1 → 2");
        type("2\n\n\n");
    });
    DivertForm(station(), main_form()).run();
    EXPECT_EQ(everything(), after_console);

    dialogs.form("sujung1", [&](QWidget& form) {
        after_console = changed_at_console(3);
        dialogs.ok("호기: 2 → 1");
        // Row 2 is ticket 3 and column 11 its time. The typed 0845 is refused because the unit has
        // changed, although the time itself has not.
        click_cell(find<Grid>(&form, "Grid1"), 2, 11);
        type("0845\n");
        EXPECT_EQ(everything(), after_console);
        click(find(&form, "Command1"));
    });
    EditableScreen(station(), main_form()).run();
    EXPECT_EQ(ticket(3, {TIME, CHEK, BNO}), "0840|4|1");
    EXPECT_EQ(printed(plant, Role::Status), L{});
}

} // namespace
} // namespace remicon
