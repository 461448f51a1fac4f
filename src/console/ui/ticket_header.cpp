/*
 * Builds the boxes that edit the ticket header: a console panel and a separate form for the
 * designated items. Both get their boxes from header_box(), which binds them to `station.hoching`,
 * so no code here copies values in or out. The panel also leads to the settings table, through
 * browse_settings().
 */
#include "console/ui/ticket_header.h"

#include "platform/forms/browse_window.h"
#include "platform/forms/controls.h"
#include "platform/forms/layout.h"
#include "platform/forms/text_box.h"

namespace remicon {
namespace {

using namespace hoching;

TextBox* header_box(Station& station, const QString& name, const Field& field, const Mask& mask = {}) {
    return (new TextBox(name, field, mask))->bound_to(station.hoching);
}

// The table is open exclusively until this function returns. Afterwards only `prt_use` is taken
// over into the running station, from the first row; an empty table has no such row and gives an
// empty string. Other edited settings are not refreshed here.
void browse_settings(Station& station, QWidget* opener) {
    LocalTable settings(station.path_of(etc::file()), LocalTable::Exclusive);
    BrowseWindow(opener, settings, "etc").run();
    station.settings.prt_use = settings.empty() ? QString() : settings.first()[etc::prt_ini];
}

} // namespace

QWidget* ticket_header_panel(Station& station) {
    const auto text = [&](const char* name, const Text& field) {
        return header_box(station, name, field)->stretching();
    };
    const auto percent = [&](const char* name, const Amount& field) {
        return header_box(station, name, field, "9.9")->stretching()->wide(40);
    };
    const auto batch_size = [&](const char* name, const Amount& field) {
        return header_box(station, name, field)->tip("배치당 루베량을 입력 하세요!!")->stretching()->wide(38);
    };
    // Caption, box and unit sign go into one panel, so that a unit the plant lacks can be hidden
    // as a whole.
    const auto with_unit = [](const QString& caption, TextBox* box) {
        return Across({new Label({}, caption), box, new Label({}, "㎥")}, 1).panel();
    };
    TextBox* first_size = batch_size("text7", 배치수1);
    QWidget *first = with_unit("1호기", first_size), *second = with_unit("2호기", batch_size("text6", 배치수2));

    QWidget* panel = framed(
        {},
        Down({Columns({{"공기량(%)", Across({percent("text9", air1), new Label({}, "±"), percent("text10", air2)}, 2)},
                       {"염화물", text("text11", yum)},
                       {"출 하 자", text("text12", 출하자)},
                       {"표특구분", text("text13", 표특)},
                       {"모  래", text("text14", 모래)},
                       {"비    고", text("text15", 비고1)}},
                      3),
              Across({first, second}, 3), stretch()},
             3),
        5);
    // No units hides both sizes, 1 shows the first, 2 shows both. Since the settings table opens
    // from the first box, it cannot be reached from this panel in a plant with no units.
    first->setVisible(station.config.units() >= 1);
    second->setVisible(station.config.units() == 2);
    first_size->right_clicked.on(panel, [&station, panel] { browse_settings(station, panel); });
    return panel;
}

// The lock is a member, so it lasts as long as the form. Its second argument is true only if no
// mode is on when the form opens.
DesignatedItems::DesignatedItems(Station& station, QWidget* opener)
    : Form(opener, "지정", "지정사항"), m_lock(station, !station.modes.any()) {
    // Each box is named after its field, so the two cannot drift apart.
    const auto box = [&](const Text& field) { return header_box(station, field.name(), field)->wide(340); };
    auto* close = Button::with_icon("Command1", "close", "임의 발행 종료");
    TextBox* cement = box(시멘c);
    Down({Across{Label::title("Label1", "지정사항 입력"), stretch(), close}, Columns{{"시멘트 회사명", cement},
                                                                                     {"굵은골재 산지", box(골재c)},
                                                                                     {"잔골재 산 지", box(잔골c)},
                                                                                     {"혼화제 회사명", box(혼화c)},
                                                                                     {"기        타", box(기타)}}},
         10)
        .fill(this, 14);
    // Typing starts in the first text and not on the close button, which stands before it in the
    // layout.
    start_in(cement);
    close->pushed.on(this, [this] { accept(); });
}

} // namespace remicon
