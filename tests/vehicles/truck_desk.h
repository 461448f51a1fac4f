/*
 * Sets up the standby panel on a bare main form, over a truck database with known rows. The desk
 * fills the tables when it is built, but the station starts only with start(), so a test can still
 * change the data first. Calls from the panel to its host go either straight back into the panel
 * or into plain members that a test can read.
 */
#pragma once

#include "support/desk.h"
#include "support/plant.h"
#include "vehicles/ui/standby_panel.h"

namespace remicon {

using L = QStringList;

/// The least main form that can place the standby panel.
class PanelHost : public BareMainForm, public StandbyHost {
public:
    // The panel receives the host while it is still being built, and before the members declared
    // after it have their values. setParent then hands ownership of the panel to the form.
    explicit PanelHost(Station& station) : BareMainForm(station), panel(new StandbyPanel(station, *this)) {
        panel->setParent(this);
    }
    void init() override {
        // The truck tables must be connected before the panel's init runs.
        m_station.nhndtruck.connect(m_station.source("truck"));
        panel->init();
    }
    void init_standby_list() override { panel->init_list(); }
    void show_standby_row() override { panel->show_row(); }
    // Takes the place of the timer: the list is rebuilt at once, without waiting.
    void run_standby_timer() override { panel->init_list(); }
    void enable_standby_timer(bool enabled) override { timer_enabled = enabled; }
    void tag_standby_timer(const QString& time) override { timer_tag = time; }
    void show_loading(bool shown) override { loading = shown; }

    StandbyPanel* panel;
    bool timer_enabled = false, loading = false;
    QString timer_tag;
};

/// Trucks 1001 to 1004 with the rotation indexes 1 to 4, on 5 March at 09:30. 1001, 1002 and 1003, which has been sent
/// out, wait; 1004 last worked in February. 1001 also has rows before and after the day.
class TruckDesk {
public:
    explicit TruckDesk(Backend backend = Backend::SQLite) : plant(backend) {
        plant.truck.execute("INSERT INTO Car (carno, drivername, carindex, priororder, idcardno) VALUES "
                            "('1001', '한기사', 1, 1, '0000000011'), ('1002', '박기사', 2, 2, '0000000012'), "
                            "('1003', '최기사', 3, 3, '0000000013'), ('1004', '김기사', 4, 4, '0000000014')");
        // The totals fit together: a day is real plus adjusted, a month sums the earlier days of
        // that month, and a year the earlier months. For 1001 on 31 March the month is 3 + 3 = 6;
        // on 1 April it restarts at 0 and the year is 5 + 7 = 12.
        plant.truck.execute(
            "INSERT INTO CarWork (plandate, carno, drivername, carstatus, standbyorder, tagtime, dayreal, dayadjust, "
            "daytotal, monthtotal, yeartotal) VALUES "
            "('2026-02-27', '1001', '한기사', '20', 1, '', 4, 1, 5, 0, 0), "
            "('2026-03-02', '1001', '한기사', '20', 1, '', 2, 1, 3, 0, 5), "
            "('2026-03-05', '1001', '한기사', '10', 1, '06:30:00', 3, 0, 3, 3, 5), "
            "('2026-03-31', '1001', '한기사', '10', 1, '', 1, 0, 1, 6, 5), "
            "('2026-04-01', '1001', '한기사', '10', 1, '', 0, 0, 0, 0, 12), "
            "('2026-03-05', '1002', '박기사', '10', 1, '06:10:00', 0, 0, 0, 0, 0), "
            "('2026-03-05', '1003', '최기사', '10', 990, '06:00:00', 1, 0, 1, 0, 0), "
            "('2026-02-20', '1004', '김기사', '20', 4, '', 2, 0, 2, 7, 30)");
        plant.truck.execute("UPDATE Conf_Config SET ItemValue = '1001'");
    }

    // Calling it again replaces the running station. station(), host() and waiting_line() may be
    // used only after it.
    Station& start() { return running.emplace(plant).station(); }
    Station& station() { return running->station(); }
    PanelHost* host() { return running->form(); }
    QStringList waiting_line() { return shown_rows(find<Grid>(host()->panel, "Grid2")); }
    /// From the server, by date and truck.
    QStringList days(const QString& condition, const Fields& fields) {
        // The order is appended here, so the condition must not bring one of its own.
        return lines_of(plant.truck.fetch(car_work::table(), condition + " ORDER BY plandate, carno"), fields);
    }
    /// "day|month|year" of each row of truck 1001.
    QStringList totals() {
        return days("carno = '1001'", {car_work::daytotal, car_work::monthtotal, car_work::yeartotal});
    }
    QString stamp() { return plant.truck.scalar(data_updated::UpdateTime, "SELECT UpdateTime FROM DataUpdated"); }

    Dialogs dialogs;
    Plant plant;
    std::optional<Running<PanelHost>> running;
};

} // namespace remicon
