/*
 * Checks that right clicks in the status office open the structure editor and the outside editor.
 * A second station with the status form runs beside the fixture's own, on the same plant.
 */
#include "status/ui/status_form.h"
#include "tool_desk.h"

namespace remicon {
namespace {

using OfficeGestures = ToolDesk;

TEST_F(OfficeGestures, OpenTheStructureEditorAndTheOutsideEditor) {
    Running<StatusForm> office(plant, Role::Status);
    plant.set_ini("tools", "editor", "cp -t \"" + path("temp") + '"', Role::Status);
    Timer* alternation = find<Timer>(office.form(), "tmrCompany");
    // Stopped so that the label cannot change between the check and the click. If it shows the
    // other text, one tick raised by hand switches it.
    alternation->stop();
    if (shown(office.form(), "Label12") != office->settings.nname_tel)
        alternation->ticked.raise();

    const auto close = [&](QWidget&) {
        // The work flag is up while a tool is open and must be down again afterwards, also after a
        // refused table.
        EXPECT_TRUE(office->work);
        press(Qt::Key_Escape);
    };
    choose("stock.dbf").form("structure_editor", close).form("browse", close);
    click(find(office.form(), "Label12"), Click::Right);
    choose(hoching::file().path).ok("다른 곳에서 사용 중인 파일입니다");
    click(find(office.form(), "Label12"), Click::Right);
    EXPECT_FALSE(office->work);

    find<Combo>(office.form(), "Combo1")->chosen.raise();
    click(find(find(&office.window(), "o_zepo"), "Command2"), Click::Right);
    // The editor is a process of its own, so its copy may appear only after the click has
    // returned.
    EXPECT_TRUE(wait_until([&] { return running->folder.exists("temp/report_screen.cpp"); }));
}

} // namespace
} // namespace remicon
