#pragma once

#include "frame/station.h"
#include "platform/forms/controls.h"
#include "platform/forms/text_box.h"

namespace remicon {

/// The date lists of the standby form, with one truck's trips per day of the chosen month and per month of its year.
class TripCalendar : public QWidget {
public:
    TripCalendar(Station& station, const TextBox* text100);

    int year() const { return m_year->currentText().toInt(); }
    /// Invalid for a day that the month lacks.
    QDate date() const { return {year(), m_month->currentIndex() + 1, m_day->currentIndex() + 1}; }
    /// Fills the month boxes.
    void _mhab();
    /// Fills the day boxes.
    void _dhab();

private:
    /// Each box gets the trips of the rows whose date begins with the prefix and the box's number. Returns their sum.
    int fill(const std::vector<TextBox*>& boxes, const QString& prefix);

    Station& m_station;
    const TextBox* m_text100;
    Combo* m_year = new Combo("Combo1");
    Combo* m_month = new Combo("Combo2");
    Combo* m_day = new Combo("Combo3");
    std::vector<TextBox*> m_days, m_months;
    TextBox* m_year_total = (new TextBox("text32", Number{"trips", 6}, "99,999"))->shown_only()->wide(60);
};

} // namespace remicon
