/*
 * Edits small print layouts through the layout editor and the forms that lead to it, then checks
 * the saved file, the composed sheet or the printed PDF. The fixture writes a layout into the
 * station's folder and queues a handler that works inside the editor while it is open. Copies
 * between layouts are judged by comparing whole files, so an editor that is merely opened and
 * closed must not rewrite anything.
 */
#include "status/reports/report_printing.h"
#include "status/ui/report_screen.h"
#include "tickets/printing.h"
#include "tickets/ui/manual_ticket_form.h"
#include "tool_desk.h"
#include "tools/ui/layout_copy_form.h"
#include "tools/ui/layout_editor.h"

#include <QPlainTextEdit>
#include <QTest>

namespace remicon {
namespace {

class Layouts : public ToolDesk {
protected:
    QString file(const QString& name) { return ReportLayout::path_of(running->folder, name); }
    /// A label at (10, 10) of the sheet, a field at (10, 30), and a field that quotes the buffer's name.
    void write_small(const QString& name) {
        write_file(file(name), R"({"width": 100, "height": 60, "bands": [{"band": "detail", "height": 40, "objects": [
            {"OBJTYPE": 5, "EXPR": "song3_prt", "x": 0, "y": 0, "w": 30, "h": 8},
            {"OBJTYPE": 8, "EXPR": "SONG3_PRT.SAHO + song3_prt.HYUN", "x": 0, "y": 20, "w": 60, "h": 8},
            {"OBJTYPE": 8, "EXPR": "'song3_prt' + tform7", "x": 40, "y": 0, "w": 30, "h": 8}]}]})");
    }
    // The handler refers to work by reference, which holds because edit_layout runs it before
    // returning.
    void in_editor(const QString& name, const std::function<void(QWidget*)>& work) {
        dialogs.form("layout_editor", [&](QWidget& form) { work(&form); });
        edit_layout(running.form(), file(name), sample_ticket_data(station()));
    }
    /// The editor opens on this layout, and is closed again.
    Dialogs& opens(const QString& name, const QString& picture = {}) {
        // Captured by value: the handler runs when the editor opens, long after the arguments of
        // this call are gone.
        return dialogs.form("layout_editor", [=](QWidget& form) {
            EXPECT_EQ(form.windowTitle(), "양식 수정 - " + name);
            if (!picture.isEmpty())
                save_picture(&form, picture);
            press(Qt::Key_Escape);
        });
    }
    // announce queues the expected windows just before the right click that opens them. A plain
    // click on Command2 then closes the form.
    void maintain(const std::function<void()>& announce) {
        dialogs.form("zepo_song", [&](QWidget& form) {
            announce();
            click(find(&form, "Command1"), Click::Right);
            click(find(&form, "Command2"));
        });
        run_free_issue(station(), running.form());
    }
};

TEST_F(Layouts, TheNextPrintUsesWhatTheEditorSaved) {
    write_small("song30");
    in_editor("song30", [&](QWidget* form) {
        // Right moves the label by 0.5, Ctrl with Down by 0.1, and Shift with Right widens it by
        // 0.5. From (0, 0, 30, 8) that makes the (0.5, 0.1, 30.5, 8) checked below.
        press(Qt::Key_Right);
        press(Qt::Key_Down, Qt::ControlModifier);
        press(Qt::Key_Right, Qt::ShiftModifier);
        type("\n납품서\n");
        type_into(form, "size", "14\n");

        QWidget* page = find(form, "page");
        // Turns sheet units into pixels: the sheet is 100 wide, so one unit is a hundredth of the
        // page widget's width.
        const auto at = [&](double x, double y) { return (QPointF(x, y) * page->width() / 100).toPoint(); };
        // The second object starts at (10, 30) on the sheet and is 60 by 8, so (20, 34) lies
        // inside it. Dragging to (25, 37) moves it by (5, 3), from (0, 20) to (5, 23) within its
        // band.
        QTest::mousePress(page, Qt::LeftButton, {}, at(20, 34));
        QTest::mouseMove(page, at(25, 37));
        QTest::mouseRelease(page, Qt::LeftButton, {}, at(25, 37));
        EXPECT_EQ(shown(form, "EXPR"), "SONG3_PRT.SAHO + song3_prt.HYUN");

        // Row 2 is the third object. One is deleted and one is added, so three remain.
        click_cell(find<Grid>(form, "objects"), 2, 2);
        dialogs.yes("이 개체를 지웁니까?");
        press(Qt::Key_Delete);
        click(find(form, "add_field"));
        type("'No.' + (CONO + 41)\n");
        // No Enter follows the number, so saving has to take over what still stands in the box.
        type_into(form, "margin_left", "-1.5");
        press(Qt::Key_S, Qt::ControlModifier);
        press(Qt::Key_Escape);
    });
    const ReportLayout saved = ReportLayout::load(file("song30"));
    const std::vector<LayoutObject>& objects = saved.bands[0].objects;
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0].rect, QRectF(0.5, 0.1, 30.5, 8));
    EXPECT_EQ(objects[0].size, 14);
    // The drag is made in whole pixels, hence the tolerance.
    EXPECT_NEAR(objects[1].rect.x(), 5, 0.25);
    EXPECT_NEAR(objects[1].rect.y(), 23, 0.25);
    EXPECT_EQ(saved.margin_left, -1.5);

    // The new field adds 41 to CONO, and "No.41" on the paper shows that CONO counted as zero in
    // the manual buffer.
    print_ticket(station(), manual_buffer, PrintRoute::Manual);
    const QString pdf = QDir(path("printed")).entryInfoList(QDir::Files).last().filePath();
    EXPECT_THAT(output_of("pdftotext", {pdf, "-"}), testing::AllOf(Says("납품서"), Says("No.41")));
}

TEST_F(Layouts, WhatCouldNotPrintIsNeverSaved) {
    write_small("song30");
    const QByteArray before = read_file(file("song30"));
    in_editor("song30", [&](QWidget* form) {
        press(Qt::Key_PageDown);
        for (const auto& [box, typed, complaint] : std::vector<std::array<QString, 3>>{
                 {"EXPR", "NOWHERE", "NOWHERE"}, {"EXPR", "system('ls')", "system"}, {"size", "0", "글자 크기"}}) {
            // The complaint is queued first because it appears while the text is being typed.
            // Afterwards the focus must still be in the box, and Escape there gives up the entry
            // without closing the editor.
            dialogs.ok(complaint);
            type_into(form, box, typed + "\n");
            EXPECT_EQ(focused(), box);
            press(Qt::Key_Escape);
        }
        type_into(form, "x", "3");
        // Cancel keeps the editor open, so the second attempt, through the window itself, asks
        // again. No then drops the change.
        dialogs.box("고친 양식을 저장합니까?", QMessageBox::Cancel).no("고친 양식을 저장합니까?");
        click(find(form, "close"));
        form->close();
    });
    EXPECT_EQ(read_file(file("song30")), before);

    // A layout that names an unknown field opens, so that it can be mended.
    write_file(file("song30"), QByteArray(before).replace("tform7", "GONE"));
    in_editor("song30", [&](QWidget* form) {
        dialogs.ok("GONE");
        click(find(form, "save"));
        click(find(form, "close"));
    });
    // The first 90 bytes end before any bracket is closed, so this is no longer valid JSON. Only
    // the message is expected, not an editor.
    write_file(file("song30"), before.left(90));
    dialogs.ok("song30.json");
    edit_layout(running.form(), file("song30"), std::nullopt);
}

TEST_F(Layouts, TheCopyFormsGiveEachUnitItsOwnBuffer) {
    write_small("song30");
    for (const auto& [unit, buffer] : std::map<int, QString>{{1, "song_prt"}, {2, "song2_prt"}}) {
        const QString target = file(QString("song%1").arg(unit * 10)),
                      rewritten = buffer + ".SAHO + " + buffer + ".HYUN";
        dialogs.form(QString("양식복사_%1호기").arg(unit), [&](QWidget& form) {
            const auto text = [&](const char* box) { return find<QPlainTextEdit>(&form, box)->toPlainText(); };
            // The target already equals song30 when the form opens; the first press of Command1
            // then rewrites the buffer names.
            EXPECT_EQ(read_file(target), read_file(file("song30")));
            click(find(&form, "Command1"));
            // Both spellings, SONG3_PRT and song3_prt, are found. The quoted 'song3_prt' is listed
            // here but is missing from Edit2, since text in quotes must stay as it is.
            EXPECT_EQ(text("Edit1"), "SONG3_PRT.SAHO + song3_prt.HYUN    2    4\n'song3_prt' + tform7    3    0\n");
            EXPECT_EQ(text("Edit2"), rewritten + "    2\n");
            save_picture(&form, "양식복사");
            click(find(&form, "Command1"));
            // A second run finds nothing left to rewrite.
            EXPECT_EQ(text("Edit2"), "");
            press(Qt::Key_Escape);
        });
        run_layout_copy(running.form(), running->folder, unit);
        LocalTable& table = running->buffer(unit);
        // SAHO holds the buffer's own name, so the printed field tells which buffer it was read
        // from. The label, whose text is song3_prt, prints unchanged.
        table.update(table.first(), print_buffer::SAHO, buffer);
        const Document printed = Document::compose(ReportLayout::load(target), ticket_data(station(), unit));
        EXPECT_EQ(printed.sheets[0][0].text + u'|' + printed.sheets[0][1].text, "song3_prt|" + buffer);
    }
}

TEST_F(Layouts, TheManualTicketFormLeadsThroughTheTicketLayouts) {
    const auto same = [&](const char* a, const char* b) { return read_file(file(a)) == read_file(file(b)); };
    // No at the first question ends the matter, so no editor is queued.
    maintain([&] { dialogs.no("송장 인쇄 내용을 수정하는 화면입니다."); });
    running->config.company = 0;
    maintain([&] {
        dialogs.yes("임의로 하지읺으시길 바람니다.");
        // Yes copies the layout to the unit before opening it, and Cancel skips the unit. So
        // song10 becomes equal to song30 while song20 stays different.
        opens("song30", "layout_editor").yes("1호기 송장 인쇄 위치 수정");
        opens("song10").box("2호기 송장 인쇄 위치 수정", QMessageBox::Cancel);
    });
    EXPECT_TRUE(same("song30", "song10"));
    EXPECT_FALSE(same("song30", "song20"));

    running->config.company = 1;
    maintain([&] {
        dialogs.yes("송장 인쇄 내용을");
        // No opens the unit's layout without copying, so song20 and song11 keep their own content.
        // The two Yes answers carry song30 to song31 and on to song21, which is why song21 ends up
        // equal to song30.
        opens("song30").box("1호기", QMessageBox::Cancel).no("2호기");
        opens("song20").yes("자사송장 --> 타사송장 ");
        opens("song31").no("1호기");
        opens("song11").yes("2호기",
                            [](QMessageBox& box) { EXPECT_EQ(box.windowTitle(), "인쇄 위치 수정(31->21 COPY)"); });
        opens("song21");
    });
    EXPECT_TRUE(same("song30", "song21"));
    EXPECT_FALSE(same("song30", "song20") || same("song30", "song11"));

    running->settings.prt_use = "DOS";
    maintain([&] { dialogs.yes("송장 인쇄 내용을").ok("text_ticket.cpp"); });
}

TEST_F(Layouts, TheReportScreenOpensItsLayouts) {
    dialogs.form("rview_name", [&](QWidget& form) {
        dialogs.form("결재난대화상자", [&](QWidget& approval) {
            // Queued inside the handler of the outer dialog, and before the right click that opens
            // the editor.
            opens("ger_SONG", "layout_editor_report");
            QTest::mouseClick(&approval, Qt::RightButton, {}, {3, 3});
            click(find(&approval, "Command2"));
        });
        click(find(&form, "approval"));
        click(find(&form, "summary" + QString::number(int(SummaryCode::Plans))));
        opens("yejung");
        click(find(&form, "print"), Click::Right);
        dialogs.yes("종료하시겠습니까?");
        click(find(&form, "quit"));
    });
    open_report_screen(station(), running.form());
}

} // namespace
} // namespace remicon
