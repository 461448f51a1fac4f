#include "platform/forms/clock_display.h"

#include "platform/forms/look.h"

namespace remicon {

ClockDisplay::ClockDisplay(const Clock& clock) : Label("clock", {}) {
    setAlignment(Qt::AlignCenter);
    set_bold(this);
    set_text_colour(this, colours::heading);
    setFixedWidth(fontMetrics().horizontalAdvance("0000.00.00") + 10); // Ticking must not move its neighbours.

    const auto show_time = [this, &clock] { setText(clock.now().toString(u"yyyy.MM.dd\nHH:mm:ss")); };
    auto* timer = new Timer("clock_timer", std::chrono::milliseconds(250), this);
    timer->ticked.on(this, show_time);
    timer->start();
    show_time();
}

} // namespace remicon
