/*
 * Shows the station's working date and moves it by buttons or by typing. Each way ends in
 * `change_to`, which stores the date first and then raises `date_changed`, so that handlers read
 * the new day; if one of them fails, the old day is put back. The mode words share the box with
 * the date, so the typed date is just the first ten characters.
 */
#include "frame/ui/date_navigator.h"

#include "platform/forms/controls.h"
#include "platform/forms/layout.h"
#include "platform/forms/look.h"
#include "platform/text/dates.h"

namespace remicon {

DateNavigator::DateNavigator(Station& station, const QString& previous_name, const QString& next_name, int box_width)
    : m_station(station) {
    auto* previous = Button::with_icon(previous_name, "previous", "전날");
    auto* next = Button::with_icon(next_name, "next", "다음날");
    set_bold(m_date->wide(box_width), 15);
    m_date->setFixedHeight(28);
    m_date->setAlignment(Qt::AlignCenter);
    Across({previous, m_date, next}, 2).fill(this, 0);
    set_mode("자료보기");

    previous->pushed.on(this, [this] { change_to(m_station.yydate.addDays(-1)); });
    next->pushed.on(this, [this] { change_to(m_station.yydate.addDays(1)); });
    // A date that does not parse is answered by changing to the working date again, which rewrites
    // the box and still raises `date_changed`.
    m_date->left.on(this, [this] {
        if (!typed_date().isValid())
            m_station.zarvo->show_message("날짜가 올바르지 않습니다: " + m_date->string().left(10));
        change_to(typed_date().isValid() ? typed_date() : m_station.yydate);
    });
}

void DateNavigator::set_mode(const QString& mode) {
    m_mode = mode;
    m_date->set_mask("9999.99.99 " + mode);
    show_date();
}

QDate DateNavigator::typed_date() const {
    return parse_date(m_date->string().left(10));
}

void DateNavigator::show_date() {
    m_date->set_string(date_text(m_station.yydate) + u' ' + m_mode);
    // Tickets are issued under this date, so another day than today must catch the eye.
    set_text_colour(m_date, m_station.yydate == m_station.clock.today() ? colours::heading : QColor(190, 30, 30));
}

void DateNavigator::change_to(QDate date) {
    const QDate before = std::exchange(m_station.yydate, date);
    show_date();
    if (const std::optional<Error> error = failure_of([this] { date_changed.raise(); })) {
        m_station.yydate = before; // Else one day's plans would stand under another day's date.
        show_date();
        // The handlers may have re-read these for the new day, so they are read again for the old
        // one. Errors here are dropped, so that the first one is reported.
        failure_of([this] { m_station.chul_song.requery(); });
        failure_of([this] { m_station.chul_yejung.requery(); });
        throw *error;
    }
}

} // namespace remicon
