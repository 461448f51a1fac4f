/*
 * Declares the register form together with the pause that keeps its host still. The form owns its
 * views, a marker file and the widgets, while the station and the host are references that must
 * outlive it. m_truck links the parts: the calendar and the editor are built on it and follow
 * whatever number it holds.
 */
#pragma once

#include "frame/ui/grid_relays.h"
#include "platform/forms/form.h"
#include "platform/system/files.h"
#include "vehicles/standby.h"
#include "vehicles/ui/day_row_panel.h"
#include "vehicles/ui/trip_calendar.h"

namespace remicon {

/// `CAR대기_DISP`: the truck database's register, with attendance, status and totals of the selected truck.
class StandbyForm : public Form {
public:
    StandbyForm(Station& station, StandbyHost& host, QWidget* opener, const QString& truck);

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// Holds the host still, also when the form fails to open.
    class Pause {
    public:
        Pause(Station& station, StandbyHost& host);
        ~Pause();
        // A copy would release the host twice, and the first release would restart the timer while
        // the other still relies on the pause.
        Q_DISABLE_COPY_MOVE(Pause)

    private:
        Station& m_station;
        StandbyHost& m_host;
        MainFormLock m_lock;
    };

    void lay_out();
    Button* button(const QString& name, const QString& caption, std::function<void()> action);
    void bind_lists();
    void read_register();
    void afterrowcolchange();
    void show_totals(const QString& state, const Row& day);
    QString status_word(const Row& truck) const;
    void headerclick(const QString& column);
    void comboclick(int position);

    void edit_day();
    void attend();
    void _집계정리();
    void add_truck();
    void delete_truck();
    void toggle_cards();

    Station& m_station;
    StandbyHost& m_host;
    // Optional so that closing can release it early. It stands ahead of the views because members
    // are built in this order, and if a later one throws, destroying this one frees the host
    // again.
    std::optional<Pause> m_pause;
    // Stays empty if the marker file cannot be created; the form works without it.
    std::optional<MarkerFile> m_marker;
    View m_c_TCar, m_c_TCarTagLog;
    std::map<QString, QString> m_status_words; ///< By truck. They are never sent to the register.

    Grid* m_list = new Grid("Grid2");
    Grid* m_cards = new Grid("Grid1");
    // Null until lay_out makes it, just as m_status_list is until bind_lists does.
    QWidget* m_card_panel = nullptr;
    Mycombobox* m_status_list = nullptr;
    TextBox* m_count = (new TextBox("txt대기차량수", 8))->shown_only();
    TextBox* m_start_car = new TextBox("txt시작차량", 4, "9999");
    TextBox* m_truck = (new TextBox("text100", 4, "9999"))->shown_only();
    TextBox* m_state = (new TextBox("text101", 10))->shown_only();
    TextBox* m_day_total = (new TextBox("text102", car_work::daytotal))->shown_only();
    TextBox* m_month_total = (new TextBox("text103", car_work::monthtotal))->shown_only();
    TextBox* m_year_total = (new TextBox("text104", car_work::yeartotal))->shown_only();
    // This and the editor take m_truck in their initialisers, so they must stay declared below it.
    TripCalendar* m_calendar = new TripCalendar(m_station, m_truck);
    DayRowPanel* m_editor = new DayRowPanel(m_station, DayRowPanel::car_edit, m_truck);
    Button* m_edit = button("Command2", "수정", [this] { edit_day(); });
    Button* m_attend = button("Command3", "출근확인", [this] { attend(); });
    Button* m_show_cards = button("Command7", "미등록카드 보기", [this] { toggle_cards(); });
};

} // namespace remicon
