/*
 * Takes the operator through the ticket layouts one question at a time. A station that prints text
 * gets the text ticket's source opened instead, and nothing more. Otherwise layout 30 is edited
 * and offered as the start for two units, and 31 follows in the same way unless the company is 0.
 */
#include "tickets/ui/layout_maintenance.h"

#include "platform/forms/messages.h"
#include "tickets/printing.h"
#include "tools/layout_copy.h"
#include "tools/ui/layout_editor.h"
#include "tools/ui/outside_editor.h"

namespace remicon {

void maintain_ticket_layouts(Station& station, QWidget* opener) {
    if (!ask(opener, "송장 인쇄 내용을 수정하는 화면입니다.\r임의로 하지읺으시길 바람니다.", "송장 내용 수정",
             Icon::Stop))
        return;
    if (station.settings.prints_text())
        return edit_source(station, opener, "src/tickets/text_ticket.cpp");

    const auto name = [](int number) { return "song" + QString::number(number); };
    const auto title = [](int from, int to) { return QString("인쇄 위치 수정(%1->%2 COPY)").arg(from).arg(to); };
    const auto copy = [&](int from, int to) { copy_layout(station.folder, name(from), name(to)); };
    const auto edit = [&](int number) {
        edit_layout(opener, ReportLayout::path_of(station.folder, name(number)), sample_ticket_data(station));
    };
    const auto edit_with_units = [&](int manual) {
        edit(manual);
        for (const int unit : {1, 2}) {
            // The unit gives the tens and the manual layout the last digit: 30 leads to 10 and 20,
            // 31 to 11 and 21.
            const int target = unit * 10 + manual % 10;
            const Answer answer = ask_or_cancel(opener, QString("%1호기 송장 인쇄 위치 수정\r\r").arg(unit),
                                                title(manual, target), Icon::Stop);
            // The copy comes first because it replaces what the editor then opens. No edits the
            // unit's layout as it stands; Cancel skips this unit, and the loop goes on to the
            // next.
            if (answer == Answer::Yes)
                copy(manual, target);
            if (answer != Answer::Cancel)
                edit(target);
        }
    };

    edit_with_units(30);
    if (station.config.company == 0)
        return;
    // Declining the copy still leads on to editing 31.
    if (ask(opener, "자사송장 --> 타사송장 \r\r", title(30, 31), Icon::Stop))
        copy(30, 31);
    edit_with_units(31);
}

} // namespace remicon
