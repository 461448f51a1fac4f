#pragma once

#include "masterdata/pick.h"

class QWidget;

namespace remicon {

/// The one vehicle whose number ends with the typed text, or an unregistered one without a driver when there is none
/// and the text is a whole truck number. Nothing when the operator has to pick.
std::optional<Row> typed_vehicle(const Station& station, const QString& typed);
/// The place, from 1, of the first such vehicle in the register's list; 1 when there is none.
int place_of_vehicle(const Station& station, const Predicate& wanted);

/// The manual-ticket form's look-ups. Each starts from a code in `song3_prt` and writes what it finds back there; a
/// picker that is closed without a choice changes nothing.
class BufferLookUps {
public:
    enum How { ByCode, InPicker };

    BufferLookUps(Station& station, QWidget* form) : m_station(station), m_form(form) {}

    void customer(How how);
    void site(How how);
    void truck(How how);
    void aggregate(How how);
    void cement(How how);
    void mix(How how);
    void mortar();
    /// While a site code is typed, so that a site of any customer can be found.
    void forget_customer_and_site_name();

private:
    Row record() const { return m_station.song3_prt.first(); }
    void store(const Row& changed) { m_station.song3_prt.update(record(), changed); }
    std::optional<Row> pick(CodeTable table, const QString& code, const QString& parameter = {});
    /// The first row whose field begins with the code; failing that, the pick.
    std::optional<Row> first_or_pick(How how, CodeTable table, const Cursor& list, const Text& field,
                                     const QString& code);

    Station& m_station;
    QWidget* m_form;
};

} // namespace remicon
