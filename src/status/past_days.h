#pragma once

#include "masterdata/pick.h"

namespace remicon {

/// Local copies of the plans and tickets of a range of days. Nothing done to them reaches the server.
class PastDays {
public:
    explicit PastDays(Station& station) : m_station(station) {}

    /// Replaces both copies, with empty ones when an end is no date.
    void load(QDate first, QDate last);

    Decimal planned() const { return IM_YEJUNG.sum(yejung::YE); }
    Decimal shipped() const { return IM_YEJUNG.sum(yejung::CH); }
    /// Shipped in per cent of planned, five characters wide.
    QString rate() const;

    /// The code on which a picker starts for a field of a ticket; empty when its list has none such.
    QString look_code(const Row& ticket, CodeTable table) const;
    /// Writes a pick into a ticket of the copy. `field` tells the mortar from the mix.
    void correct(const Row& ticket, const Field& field, CodeTable table, const Row& pick);

    LocalTable IM_YEJUNG, IM_SONG;

private:
    void copy(LocalTable& table, const LocalFile& file, const Rows& rows);

    Station& m_station;
};

} // namespace remicon
