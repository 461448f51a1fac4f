/*
 * Builds aids that stay out of sight: three buttons that hand the chosen unit and their own letter
 * to handle_report(), and a one-second timer that calls it for unit 1 without a letter. The
 * console owns both. Their handlers hold references to the station and the dispatch, which must
 * outlive it.
 */
#include "console/ui/hidden_aids.h"

#include "platform/forms/controls.h"
#include "platform/forms/layout.h"

namespace remicon {

void add_hidden_aids(QWidget* console, Station& station, Dispatch& dispatch) {
    auto* sender = new OptionGroup("opt판넬데이터", {"1호기 Port에서 송신 함", "2호기 Port에서 송신 함"}, Qt::Vertical);
    const auto report = [&](const QString& caption, const char* letter) {
        auto* button = new Button(caption, caption);
        button->pushed.on(button,
                          [=, &dispatch] { dispatch.link().handle_report(dispatch.unit(sender->value()), letter); });
        return button;
    };
    QWidget* panel =
        framed({}, Down{sender, Across{report("계량시작", "B"), report("계량완료", "E"), report("생산완료", "N")}});
    panel->setObjectName("PanelTest");
    panel->setParent(console);
    panel->hide();

    auto* timer = new Timer("Timer10", std::chrono::seconds(1), console);
    timer->ticked.on(timer, [timer, &station, &dispatch] {
        if (station.modes.any())
            return station.user.set_caption("송장 발행 대기중 ...");
        // Stopped before the report goes out, so that one start passes on one report.
        timer->stop();
        dispatch.link().handle_report(dispatch.unit(1), {});
        station.user.set_caption("레미콘 출하관리 시스템");
    });
}

} // namespace remicon
