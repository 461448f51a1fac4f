/*
 * Gives two date boxes fold-out calendars and ties the end date to the start date. The start field
 * reads the ticket folder once, when it is built, and offers the days found there as a list.
 * Leaving the start box, or coming back from that list, writes the start date into the end box, so
 * an end date of its own has to be entered after the start date.
 */
#include "frame/ui/date_fields.h"

#include "frame/ui/pick_window.h"
#include "platform/forms/controls.h"
#include "platform/forms/layout.h"
#include "platform/system/drives.h"
#include "platform/text/dates.h"

#include <QCalendarWidget>

namespace remicon {
namespace {

constexpr Text F_NAME{"F_NAME", 10}; ///< yyyy/mm/dd

/// The console's ticket folder on the shared drive, or the station's own.
QString ticket_folder(const Station& station) {
    const QString& drive = station.config.sha_d;
    if (drive != "C:" && station.folder.root().contains("F:", Qt::CaseInsensitive))
        return station.folder.path("SODBF");
    const QString root = drive_root(station.folder, drive);
    return root.isEmpty() ? QString() : Folder(root).path("WZARVO\\zarvo\\SODBF");
}

Rows days_with_ticket_files(const Station& station) {
    const QString path = ticket_folder(station);
    if (path.isEmpty()) // A drive that has no folder holds no files.
        return {};
    const QDir folder(path);
    Rows days;
    // Characters 3 to 8 of the name are the day: SO240305.dbf is read as 20240305 and listed as
    // 2024/03/05. Names whose six characters form no date are skipped.
    for (const QString& file : folder.entryList({"SO??????.dbf"}, QDir::Files))
        if (const QDate day = parse_date(QString("20" + file.mid(2, 6))); day.isValid())
            days.push_back(Row({F_NAME}).set(F_NAME, day.toString("yyyy/MM/dd")));
    return days;
}

} // namespace

DateField::DateField(Station& station, const QString& kind)
    : box(new TextBox(kind, Date{"date"})), m_calendar(new QCalendarWidget) {
    setObjectName(kind + u'1');
    auto* button = Button::with_icon("Command1", "calendar", "달력");
    m_calendar->setObjectName("d1");
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Down{Across{box, button, stretch()}, m_calendar, stretch()}.fill(this, 0);
    m_calendar->hide();
    // Lowered while folded and raised while open, so that the open calendar lies over the
    // neighbouring controls.
    lower();

    button->pushed.on(this, [this, &station] {
        if (m_calendar->isVisible())
            return fold_calendar();
        m_calendar->setSelectedDate(station.clock.today());
        m_calendar->show();
        raise();
    });
    connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate day) { box->set_value(day); });
    connect(m_calendar, &QCalendarWidget::activated, this, [this](QDate day) {
        box->set_value(day);
        fold_calendar();
    });
}

void DateField::fold_calendar() {
    // The focus moves first: hiding a widget that holds it would make Qt pass it on to some other
    // control.
    focus(box);
    m_calendar->hide();
    lower();
}

시작일자::시작일자(Station& station, 끝일자* end) : DateField(station, "시작일자"), m_end(end), m_days({F_NAME}) {
    box->set_value(first_of_month(station.clock.today()));
    m_days.set_order({F_NAME});
    m_days.load(days_with_ticket_files(station));
    box->left.on(this, [this] { m_end->box->set_value(box->date()); });
    box->key_pressed.on(this, [this](KeyPress& press) {
        if (press.take(Qt::Key_F1))
            pick_shipping_day();
    });
}

void 시작일자::pick_shipping_day() {
    // The list opens on the newest day. When it yields no day, the start date stays as it was and
    // is still copied to the end date.
    m_days.go_last();
    if (const std::optional<Row> day = pick_from(this, m_days, "FNAME", ">  출하 일자 현황 <", {5, 40, 35, 72},
                                                 {text_column(" 일자 ", F_NAME, 12)}))
        box->set_value(parse_date((*day)[F_NAME]));
    m_end->box->set_value(box->date());
    focus(m_end->box);
}

} // namespace remicon
