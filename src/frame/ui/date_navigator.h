#pragma once

#include "frame/station.h"
#include "platform/forms/text_box.h"

namespace remicon {

/// The working date between its previous-day and next-day buttons: the only place where it changes.
class DateNavigator : public QWidget {
public:
    DateNavigator(Station& station, const QString& previous_name, const QString& next_name, int box_width = 162);

    /// The words behind the date; at first "자료보기".
    void set_mode(const QString& mode);

    /// The station has the new date: re-read what depends on it. Also raised when the box is left unchanged.
    /// If a handler fails, the old date comes back.
    Event<> date_changed;

private:
    QDate typed_date() const;
    void show_date();
    void change_to(QDate date);

    Station& m_station;
    QString m_mode;
    TextBox* m_date = new TextBox("txtWorkDate", 21);
};

} // namespace remicon
