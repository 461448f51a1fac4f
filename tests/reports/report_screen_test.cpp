/*
 * Drives the report screen as a user would, by clicks and keys, and checks its fields, charts,
 * tables and printed pages. The fixture fills a small month, opens the screen from the office
 * program, runs the test's steps inside it and closes it again. Answers to dialogs are lined up
 * before the action that raises them, so their order matters. Printed pages are turned back into
 * text and searched. The last tests cover printing from a preview, against a print server that can
 * be made to fail, and a pass over all report layouts from the console.
 */
#include "console/ui/console_form.h"
#include "platform/report/ui/painting.h"
#include "reports/small_month.h"
#include "status/reports/approval.h"
#include "status/reports/report_printing.h"
#include "status/ui/report_screen.h"
#include "support/desk.h"
#include "support/plant.h"
#include "support/print_server.h"

#include <QBarCategoryAxis>
#include <QChartView>

namespace remicon {
namespace {

QString text_of(const QString& pdf) {
    // `-layout` keeps the columns of a line together. `simplified` then shrinks each run of spaces
    // and line breaks to one space, which is how the expected texts are written.
    return output_of("pdftotext", {"-layout", pdf, "-"}).simplified();
}

class ReportScreen : public testing::Test {
protected:
    /// Works the office's screen over the small month, and closes it.
    void in_screen(const std::function<void(QWidget*)>& work) {
        add_small_month(plant.shipping);
        // The steps are only registered here. They run once `open_report_screen` shows the form,
        // so that call has to come last.
        dialogs.form("rview_name", [&](QWidget& form) {
            work(&form);
            // The answer must be ready before the click, since the question appears while the
            // click is being handled.
            dialogs.yes(" 일보 확인을 종료하시겠습니까?");
            click(find(&form, "quit"));
        });
        open_report_screen(office.station(), office.form());
    }
    QString print(QWidget* form) {
        // Without the preview, the page goes straight to a file in the "printed" folder.
        find<CheckBox>(form, "chk미리보기")->setChecked(false);
        click(find(form, "print"));
        // The folder is listed by name, so this finds the newest page as long as later pages have
        // names that sort last.
        return text_of(QDir(office->folder.path("printed")).entryInfoList(QDir::Files).last().filePath());
    }

    Dialogs dialogs;
    Plant plant;
    Running<> office{plant, Role::Status};
};

TEST_F(ReportScreen, PrintsASummaryWithItsOwnPeriodAndSums) {
    in_screen([&](QWidget* form) {
        EXPECT_FALSE(office.form()->isEnabled());
        // No report has been chosen yet, so there is nothing to print.
        dialogs.ok("인쇄할 일보가 없습니다");
        click(find(form, "print"));
        EXPECT_EQ(shown(form, "text1"), "8.60");
        type_into(form, "text20", "20260304\n");
        EXPECT_EQ(shown(form, "text1"), "18.70");
        // February has no 31st day. The entry is refused, and the period still ends on 5 March, as
        // the label shows.
        type("20260231\n");
        EXPECT_EQ(shown(form, "label14"), "월계: 2026.03.01 부터 2026.03.05까지");

        click(find(form, "summary7"));
        EXPECT_THAT(print(form), Says("20.00 19.00 39.00"));
        click(find(form, "summary1"));
        EXPECT_EQ(focused(), "grid1");
        // The keys go to the grid, which took the focus when the report was chosen. The 77 has to
        // appear on the printed page.
        type("77");
        // The period changes after the report was made. The screen's sum moves to 24.70, but the
        // page keeps the period and the sum of 18.70 that it was built with.
        type_into(form, "text21", "20260306\n");
        EXPECT_EQ(shown(form, "text1"), "24.70");
        const QString page = print(form);
        for (const char* part :
             {"2026.03.04 (수) ~ 2026.03.05 (목)", "9.40 9.30 18.70", "77 200001", "담 당 대 리 실 장"})
            EXPECT_THAT(page, Says(part));
    });
    EXPECT_TRUE(office.form()->isEnabled());
}

TEST_F(ReportScreen, ShowsFootersAndCharts) {
    in_screen([&](QWidget* form) {
        type("20260304\n");
        click(find(form, "summary5"));
        EXPECT_EQ(shown(form, "text8"), "18.70");
        EXPECT_EQ(shown(form, "text19"), "3");
        const QChartView* trucks = find<QChartView>(form, "chart2");
        // There are five bars for four trucks, as 2222 occurs twice. The table below holds the
        // same chart as text: a line of trucks and a line of counts, separated by tabs.
        EXPECT_EQ(static_cast<QBarCategoryAxis*>(trucks->chart()->axes(Qt::Horizontal).first())->count(), 5);
        EXPECT_EQ(LocalTable(office->path_of(graph::file("1"))).first()[graph::gen1],
                  "\t1111\t2222\t2222\t3333\t9999\r\n\t  3\t  1\t  1\t  0\t  1\r\n");
        click(find(form, "summary4"));
        EXPECT_TRUE(find(form, "chart1")->isVisible());
        EXPECT_FALSE(trucks->isVisible() || find(form, "text8")->isVisible());

        // Makes a database statement fail while the next report is built. Printing must then find
        // nothing, not the report chosen before.
        const FailingStatement failing(office->nhnd, 1);
        dialogs.error("").ok("인쇄할 일보가 없습니다");
        click(find(form, "summary8"));
        click(find(form, "print"));
    });
}

TEST_F(ReportScreen, NarrowsTheLedgerToThePickedTruck) {
    in_screen([&](QWidget* form) {
        // Enter in the empty field opens the list of trucks, and Return there takes the row it
        // starts on.
        dialogs.form("car", [](QWidget&) { press(Qt::Key_Return); });
        type_into(form, "검색차번호", "\n");
        EXPECT_EQ(shown(form, "검색차번호"), "1111");
        click(find(form, "summary9"));
        EXPECT_THAT(shown_rows(find<Grid>(form, "grid1"), {0, 2, 10}),
                    testing::ElementsAre("1111|03.05|2.20", "1111|03.05|1.10"));
        // The ledger was built for 1111. Typing another number does not change it until the report
        // is chosen again, so 2222 is not on the page.
        type_into(form, "검색차번호", "2222\n");
        EXPECT_THAT(print(form), testing::Not(Says("2222")));
    });
}

TEST_F(ReportScreen, KeepsApprovalBoxesForEachReport) {
    LocalTable stored(office->path_of(seo::file()));
    // This report has its own row from the start. The edit below must leave that row alone.
    stored.append(default_approval("GER_SONG_A5").set(seo::man1, "공장장"));
    in_screen([&](QWidget* form) {
        dialogs.form("결재난대화상자", [&](QWidget& editor) {
            // The number of boxes must be from 0 to 7, so 8 is refused and 2 is typed instead. The
            // first empty line keeps the name of box one, and "사장" goes into box two.
            dialogs.ok("0 에서 7");
            type("8\n");
            type("2\n\n사장");
            save_picture(&editor, "결재난대화상자");
            click(find(&editor, "Command2"));
        });
        click(find(form, "approval"));
        click(find(form, "summary1"));
        const QString page = print(form);
        EXPECT_THAT(page, Says("담 당 사장"));
        // With two boxes, the third default name must no longer be printed.
        EXPECT_THAT(page, testing::Not(Says("실 장")));
        // This report takes its boxes from the row stored at the start, not from the edit made
        // above.
        click(find(form, "summary51"));
        EXPECT_THAT(print(form), Says("공장장"));

        dialogs.yes("미리보기로 설정하시겠습니가?");
        click(find(form, "approval"), Click::Right);
        EXPECT_FALSE(office->송장인쇄);
    });
    // The screen saved through a table of its own, so this one has to read the file again. The
    // edit added a row with 2 boxes, and the first row still has 3.
    stored.requery();
    EXPECT_THAT(lines_of(stored, {seo::seo, seo::no1}), testing::ElementsAre("GER_SONG_A5|3", "ger_SONG|2"));
}

TEST_F(ReportScreen, APreviewPrintsFromItselfAndSaysWhetherItDid) {
    PrintServer cups;
    const QDir printed(office->folder.path("printed"));
    // Lists the folder anew at each call, so that later checks see files made in between.
    const auto pdfs = [&] { return printed.entryInfoList({"*.pdf"}, QDir::Files, QDir::Name); };
    in_screen([&](QWidget* form) {
        click(find(form, "summary1"));
        dialogs.form("preview", [&](QWidget& preview) {
            EXPECT_EQ(focused(), "close");
            press(Qt::Key_P, Qt::ControlModifier);
            ASSERT_EQ(pdfs().size(), 1);
            EXPECT_EQ(shown(&preview, "printed"), "인쇄했습니다: printed/" + pdfs()[0].fileName());
            EXPECT_THAT(text_of(pdfs()[0].filePath()), Says("담 당"));
            save_picture(&preview, "preview_printed");

            // A folder that cannot be made is told, and nothing is printed. A station that previews every document
            // prints from there on the default printer, and only a job that the print system has taken is printed.
            write_file(printed.filePath("full"), "");
            plant.set_ini("devices", "printer", "printed/full/pdf", Role::Status);
            dialogs.error("full");
            press(Qt::Key_Backtab);
            EXPECT_EQ(focused(), "print");
            press(Qt::Key_Return);
            EXPECT_EQ(shown(&preview, "printed"), "인쇄하지 못했습니다.");
            plant.set_ini("devices", "printer", "preview", Role::Status);
            press(Qt::Key_Return);
            EXPECT_EQ(shown(&preview, "printed"), "인쇄했습니다: 기본 프린터 PDF");
            // The print server works on its own, so the job may arrive a little after the message.
            EXPECT_TRUE(wait_until([&] { return cups.printed().size() == 1; }));
            EXPECT_THAT(text_of(cups.printed().value(0)), Says("담 당"));
            EXPECT_EQ(paper_of(cups.printed().value(0)), "595 x 842") << "A4 portrait, in points";

            const struct {
                const char* what;
                std::function<void()> make;
                const char* error;
                const char* line;
            } failures[] = {
                {"refusing", [&] { cups.refuse(); }, "프린터 PDF이(가) 인쇄 작업을 받지 않고 있습니다: 작업 거부.",
                 "인쇄하지 못했습니다."},
                {"stopped", [&] { cups.accept(), cups.pause(); }, "", "프린터 PDF이(가) 멈춰 있어 인쇄가 대기 중"},
                {"no print system", [&] { cups.stop(); }, "인쇄 시스템(CUPS)이 돌고 있지 않습니다",
                 "인쇄하지 못했습니다."},
            };
            for (const auto& each : failures) {
                SCOPED_TRACE(each.what);
                each.make();
                // An empty text means that no dialog is expected.
                if (*each.error)
                    dialogs.error(each.error);
                press(Qt::Key_Return);
                // Each expected error must have appeared by now, so that one case cannot pass on
                // the dialog of another.
                EXPECT_TRUE(dialogs.all_seen());
                EXPECT_THAT(shown(&preview, "printed"), Says(each.line));
            }
            // The failed attempts have added neither a printed page nor a file.
            EXPECT_EQ(cups.printed().size(), 1);
            EXPECT_EQ(pdfs().size(), 1);
            press(Qt::Key_Escape);
        });
        click(find(form, "print"));
    });
}

TEST(ReportLayouts, AllTwelveShowAndPrintAMonthFromTheConsole) {
    Dialogs dialogs;
    Plant plant(Backend::SQLite, Plant::Sample);
    plant.configure(1, "0");
    Running<ConsoleForm> console(plant);
    dialogs.form("rview_name", [&](QWidget& form) {
        save_picture(&form, "rview");
        type("20260201\n20260228\n");
        for (const SummaryKind& kind : summary_kinds()) {
            click(find(&form, "summary" + QString::number(int(kind.code))));
            save_picture(&form, "rview_" + kind.report);
            const QString pdf = screens_path(kind.report + ".pdf");
            // Builds the report again from the database for the console's period, apart from the
            // one on screen. The page and the screen must then agree on the total.
            write_pdf(report_document(console.station(), Summary::build(console->nhnd, kind.code, console->period)),
                      pdf);
            EXPECT_THAT(text_of(pdf), Says("2026.02.28 (토)"));
            // For these two kinds the total in "text1" is not compared with the page.
            if (kind.code != SummaryCode::Plans && kind.code != SummaryCode::Ledger) {
                EXPECT_THAT(text_of(pdf), Says(shown(&form, "text1"))) << kind.report.toStdString();
            }
            // A layout must also work with its sample data, without rows from the database.
            EXPECT_NO_THROW(Document::compose(ReportLayout::load(ReportLayout::path_of(console->folder, kind.report)),
                                              sample_report_data(console.station(), kind.report).value()));
        }
        // The preview is still switched on here, so printing opens it and Escape closes it.
        dialogs.form("preview", [](QWidget&) { press(Qt::Key_Escape); });
        click(find(&form, "print"));
        // The first attempt to quit is answered with no and must leave the form open for the
        // second.
        dialogs.no("종료").yes("종료");
        click(find(&form, "quit"));
        click(find(&form, "quit"));
    });
    // This click opens the screen and runs all the steps registered above. The focus is checked
    // after it has closed.
    click(find(console.form(), "Command10"));
    EXPECT_TRUE(wait_until([] { return focused() == "grid3"; }));
}

} // namespace
} // namespace remicon
