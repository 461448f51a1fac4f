#pragma once

#include "console/dispatch.h"
#include "platform/forms/controls.h"

namespace remicon {

/// The link switch of each unit in use, and the print switch.
class SwitchPanel : public QWidget {
public:
    SwitchPanel(Station& station, PlantLink& link);

    /// The report screen switches printing too.
    void show_state();

private:
    void switch_link(Unit& unit);

    Station& m_station;
    PlantLink& m_link;
    std::array<Button*, 2> m_links{new Button("Optiongroup1", {}), new Button("Optiongroup2", {})};
    Button* m_printing = new Button("Optiongroup3", {});
    bool m_printing_was_off = false;
};

} // namespace remicon
