#pragma once

#include "frame/station.h"
#include "platform/forms/text_box.h"

class QCalendarWidget;

namespace remicon {

/// A date box with a button that folds a calendar out under it.
class DateField : public QWidget {
public:
    TextBox* const box;

protected:
    DateField(Station& station, const QString& kind);

private:
    void fold_calendar();

    QCalendarWidget* m_calendar;
};

class 끝일자 : public DateField {
public:
    explicit 끝일자(Station& station) : DateField(station, "끝일자") {}
};

/// Starts on the first of the month and hands its date on to the end date. F1 lists the days that have a ticket file.
class 시작일자 : public DateField {
public:
    시작일자(Station& station, 끝일자* end);

private:
    void pick_shipping_day();

    끝일자* m_end;
    Cursor m_days;
};

} // namespace remicon
