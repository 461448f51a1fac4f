/*
 * Drives the launcher through its own windows: the chooser that ends the application with a kind,
 * the editor picked by a file's extension, and the button dialog. Answers to modal dialogs are
 * queued before the call that opens them, because that call returns only once they are closed. The
 * order of the queue is thus the expected order of windows.
 */
#include "tool_desk.h"
#include "tools/ui/button_dialog.h"
#include "tools/ui/program_edit.h"

namespace remicon {
namespace {

class Launcher : public ToolDesk {
protected:
    void launch(const QString& kind) {
        // The launch leaves LOOK_CODE empty again, as checked after "DBF", so the kind has to be
        // set before each call.
        LOOK_CODE = kind;
        edit0(station(), running.form(), LOOK_CODE, [](const QString&) { return std::nullopt; });
    }

    QString LOOK_CODE;
};

TEST_F(Launcher, TheChooserEndsTheApplicationOnlyWithAKind) {
    bool ended = false;
    running.form()->quit_confirmed.on(running.form(), [&] { ended = true; });
    for (const bool with_kind : {false, true}) {
        open_program_edit_chooser(station(), *running.form(), LOOK_CODE);
        QWidget* chooser = find(&running.window(), "edit0");
        EXPECT_FALSE(running.form()->isEnabled());
        if (with_kind)
            click(find(chooser, "Option5"));
        save_picture(chooser, "edit0");
        click(find(chooser, "Command1"));
        // An object given to deleteLater goes only when this event is delivered. Delivering it
        // here keeps a closed chooser from being found as "edit0" in the second round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(running.form()->isEnabled());
        EXPECT_EQ(ended, with_kind);
        EXPECT_EQ(LOOK_CODE, with_kind ? "*" : "");
    }
}

TEST_F(Launcher, TheExtensionDecidesTheEditor) {
    const auto close = [](QWidget&) { press(Qt::Key_Escape); };
    choose("stock.dbf").form("structure_editor", close).form("browse", [&](QWidget& form) {
        // Four names, because the record marked deleted, 물, is listed as well.
        EXPECT_EQ(shown_rows(find<Grid>(&form, "grid1"), {0}), (L{"자갈", "모래", "물", "모래"}));
        close(form);
    });
    launch("*");
    choose("print/yejung.json").form("layout_editor", close);
    launch("JSON");
    choose({}).form("DBF_확인", [](QWidget& form) { click(find(&form, "_command2")); });
    launch("DBF");
    EXPECT_EQ(LOOK_CODE, "");
    choose({});
    launch("");

    // The blank and the semicolon would split the name if it ever passed through a shell.
    write_file(path("a b;c.PRG"), "program");
    choose("a b;c.PRG").ok("이 파일을 열 편집기가 없습니다");
    launch("PRG");
    // Of a file of any other kind, the desktop's own program might run it: only the editor set for text gets it.
    write_file(path("시작.desktop"), "[Desktop Entry]\nType=Application\nExec=touch ran\n");
    choose("시작.desktop").ok("editor=");
    launch("*");
    plant.set_ini("tools", "editor", "no-such-editor");
    choose("a b;c.PRG").ok("no-such-editor");
    launch("PRG");
    // With cp as the editor, a file that turns up in temp proves that its path arrived as one
    // whole argument.
    plant.set_ini("tools", "editor", "cp -t \"" + path("temp") + '"');
    choose("a b;c.PRG");
    launch("PRG");
    choose("station.ini").ok("기타");
    launch("*");
    EXPECT_TRUE(running->folder.exists("temp/a b;c.PRG") && running->folder.exists("temp/station.ini"));
}

TEST_F(Launcher, TheButtonDialogSaysWhichButtonWasPressed) {
    dialogs
        .form("form1",
              [](QWidget& form) {
                  EXPECT_EQ(form.size(), QSize(220, 117));
                  EXPECT_EQ(shown(find(&form, "Cr_CmdGrp01"), "Command2"), "   예");
                  EXPECT_EQ(shown(find(&form, "Cr_CmdGrp02"), "Command1"), " 선  택");
                  save_picture(&form, "form1");
                  press(Qt::Key_Escape);
                  // Command2 exists in more than one group, so the group is looked up first.
                  click(find(find(&form, "Cr_CmdGrp02"), "Command2"));
              })
        .ok("1/2");
    bp_test(running.form());

    dialogs.form("form1", [](QWidget& form) {
        EXPECT_EQ(form.height(), 90);
        // Cut into pairs, "1,2,aabbc," gives "1,", "2,", "aa", "bb" and "c,": a comma is part of a
        // label, not a separator.
        EXPECT_EQ(shown(find(&form, "Cr_CmdGrp03"), "Command1"), "c,");
        type("\t\t\n");
    });
    EXPECT_EQ(ask_with_buttons(running.form(), {"?", "!", 3, 2, "1,2,aabbc,"}), "2/1");
}

} // namespace
} // namespace remicon
