#pragma once

#include "platform/forms/text_box.h"
#include "status/day_figures.h"

namespace remicon {

/// A read-only box for a total. It holds a text, so that no figure is too wide for it.
TextBox* figure_box(const QString& name, int width = 92);

/// The day's totals, and each unit's.
class FiguresBar : public QWidget {
public:
    FiguresBar();

    void show_figures(const DayFigures& figures);
    /// In place of the trips, until the next totals.
    void show_note(const QString& text) { m_trips->set_string(text); }

private:
    TextBox* m_planned = figure_box("text3");
    TextBox* m_shipped = figure_box("text4");
    TextBox* m_remaining = figure_box("text6");
    TextBox* m_rate = figure_box("text7", 80);
    TextBox* m_trips = figure_box("text1", 136);
    // Unit 1, unit 2, both.
    std::array<TextBox*, 3> m_unit_volumes{figure_box("text13"), figure_box("text14"), figure_box("text21")};
    std::array<TextBox*, 3> m_unit_trips{figure_box("text15"), figure_box("text16"), figure_box("text22")};
};

} // namespace remicon
