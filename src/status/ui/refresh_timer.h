#pragma once

#include "frame/station.h"
#include "platform/forms/controls.h"

namespace remicon {

/// `TmrYejung`, and the keeper of `work`: the refresh rests during plan work, and until the last of the screens that
/// the main form has opened is closed.
class RefreshTimer : public Timer {
public:
    RefreshTimer(Station& station, QObject* parent);

    void set_plan_work(bool on);
    void rest_during(const std::function<void()>& modal_screen);
    /// For a screen that stays open beside the main form.
    void rest_until(Event<>& closed);

    Event<> due;

private:
    void count_screens(int step);

    Station& m_station;
    bool m_plan_work = false;
    int m_screens = 0;
};

} // namespace remicon
