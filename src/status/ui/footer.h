#pragma once

#include "status/ui/refresh_timer.h"

namespace remicon {

/// `Label12`: the makers and the plant by turns. A right-click on the makers opens the settings table, and one on
/// the plant any table, in the structure editor and then in a browse window.
class Footer : public Label {
public:
    Footer(Station& station, RefreshTimer& refresh);

    Timer* const timer = new Timer("tmrCompany", std::chrono::seconds(2), this);

private:
    void edit_settings();
    void edit_any_table();

    Station& m_station;
    const QString m_makers;
    bool m_shows_makers = true;
};

} // namespace remicon
