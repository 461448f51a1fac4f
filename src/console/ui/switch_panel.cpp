/*
 * Switches the units' links and ticket printing on and off. Each handler changes the state in
 * PlantLink or Station and then calls show_state(), which reads it back, so the buttons show what
 * is really set and not what was asked for. Focus then returns to the plans.
 */
#include "console/ui/switch_panel.h"

#include "platform/forms/layout.h"
#include "platform/forms/look.h"

namespace remicon {
namespace {

// Red means on, blue means off.
void show_switch(Button* button, bool on, const QString& caption) {
    button->setText(caption);
    set_bold(button);
    set_text_colour(button, on ? QColor(255, 0, 0) : QColor(0, 0, 255));
}

} // namespace

SwitchPanel::SwitchPanel(Station& station, PlantLink& link) : m_station(station), m_link(link) {
    const auto line = [](const QString& caption, Button* button) {
        auto* label = new Label(button->objectName() + "_caption", caption);
        label->setFixedWidth(58);
        button->setFixedHeight(24);
        return Across({label, grow(button)}, 4).panel();
    };
    QWidget *first = line("1 호기", m_links[0]), *second = line("2 호기", m_links[1]);
    Item(framed({}, Down({first, second, line("송  장", m_printing)}, 2), 5)).fill(this, 0);
    first->setVisible(station.config.com1.is_used());
    // Unit 2 needs both a port in use and a plant set up for two units; unit 1 needs only its
    // port.
    second->setVisible(station.config.com2.is_used() && station.config.units() == 2);
    show_state();

    for (const int number : {1, 2})
        m_links[number - 1]->pushed.on(this, [this, number] { switch_link(m_link.unit(number)); });
    m_printing->pushed.on(this, [this] {
        m_station.송장인쇄 = !m_station.송장인쇄;
        show_state();
        m_station.zarvo->focus_plans();
    });
}

void SwitchPanel::show_state() {
    for (const int number : {1, 2})
        show_switch(m_links[number - 1], m_link.unit(number).on, m_link.unit(number).on ? "판넬연결" : "연결안함");
    // Once set, this stays set. Printing that starts on reads "인쇄 함", then "인쇄안함" when switched
    // off, and "인쇄  함", with two spaces, when switched on again.
    m_printing_was_off = m_printing_was_off || !m_station.송장인쇄;
    show_switch(m_printing, m_station.송장인쇄,
                !m_station.송장인쇄  ? "인쇄안함"
                : m_printing_was_off ? "인쇄  함"
                                     : "인쇄 함");
}

void SwitchPanel::switch_link(Unit& unit) {
    if (m_station.config.units() == 0)
        m_station.zarvo->show_message("통신 사용 안함!");
    else
        m_link.switch_link(unit, !unit.on);
    show_state();
    m_station.zarvo->focus_plans();
}

} // namespace remicon
