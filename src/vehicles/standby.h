#pragma once

#include "vehicles/truck_days.h"

// The standby order: who has reported for work, who waits, and in which order.
namespace remicon {

/// What a main form that places the standby panel `car_standby1` offers besides. It connects `nhndtruck`.
class StandbyHost {
public:
    virtual ~StandbyHost() = default;
    /// Null when the main form holds no standby panel, as neither station's does.
    static StandbyHost* of(const Station& station) { return dynamic_cast<StandbyHost*>(station.zarvo); }

    /// Sets the panel's list up anew.
    virtual void init_standby_list() = 0;
    /// Re-reads the list and shows its current row again.
    virtual void show_standby_row() = 0;
    // The timer `tmrStandby`, whose event brings the list up to date.
    virtual void run_standby_timer() = 0;
    virtual void enable_standby_timer(bool enabled) = 0;
    virtual void tag_standby_timer(const QString& time) = 0;
    /// The indicator `CReady`.
    virtual void show_loading(bool shown) = 0;
};

/// Registers a truck's attendance for the working day, and tells the operator how it went. The new row's month and
/// year totals are the truck's trips before the day in that month and in the months before it.
void 출근등록(Station& station, const QString& truck, const QString& driver, const QString& status = {});
/// The dispatch mark: the truck goes to the end of the line. `time` is hhmm.
void standbyupdate(Station& station, QDate day, const QString& truck, int plan, int invoice, const QString& time,
                   const QString& status = {});

/// Gives the start car priority 1 and the others theirs after it, in the register and in the working day's line.
/// False when nothing was done: there is no number, or the register lacks it, which the operator has been told.
bool rotate_to_start_car(Station& station, const QString& start_car);
/// Nothing when it cannot be read; the operator has been told.
std::optional<QString> read_start_car(Station& station);
/// Marks `CarWork` as changed for the other program. Returns the time stored.
QString stamp_change(Station& station);

/// Counts a unit-2 ticket on its truck's day row. Does nothing unless `nhndtruck` is connected.
void count_ticket_trip(Station& station, const Row& ticket);
/// Steps the real trips of the truck's working day. Does nothing until a truck screen has opened the views.
void count_water_trip(Station& station, const QString& truck, int step);

} // namespace remicon
