#include "status/ui/refresh_timer.h"

#include <QScopeGuard>

namespace remicon {

RefreshTimer::RefreshTimer(Station& station, QObject* parent)
    : Timer("TmrYejung", std::chrono::minutes(2), parent), m_station(station) {
    ticked.on(this, [this] {
        // A lost server would fail every tick into the error dialog; the station has said once that it is lost.
        if (!m_station.work && !m_station.nhnd.is_lost())
            due.raise();
    });
    start();
}

void RefreshTimer::set_plan_work(bool on) {
    m_plan_work = on;
    count_screens(0);
}

void RefreshTimer::rest_during(const std::function<void()>& modal_screen) {
    count_screens(+1);
    const auto done = qScopeGuard([this] { count_screens(-1); });
    modal_screen();
}

void RefreshTimer::rest_until(Event<>& closed) {
    count_screens(+1);
    closed.on(this, [this] { count_screens(-1); });
}

void RefreshTimer::count_screens(int step) {
    m_screens += step;
    m_station.work = m_plan_work || m_screens > 0;
}

} // namespace remicon
