#pragma once

#include "frame/station.h"

namespace remicon {

/// The past-day review's work tables, filled from a day's two files. Those files are only ever read.
class PastDayTables {
public:
    /// Takes the work tables for itself, and empties them.
    explicit PastDayTables(const Folder& folder);

    /// Reads the day's plans and lists no ticket. A day without plans gets one blank row.
    void read_day(QDate day);
    /// Lists those of the day's tickets; all of them when no test is given.
    void list_tickets(const Predicate& wanted = {});
    void close();

    /// Of the listed tickets of a unit: an odd `BNO` is unit 1, any other unit 2.
    Decimal volume(int unit) const;
    int trips(int unit) const;

    LocalTable o_yejung, IM_SONG1, IM_WATOR;

private:
    Rows rows_of(const QString& prefix, QDate day, const Cursor& target, const Predicate& wanted) const;

    Folder m_folder;
    QDate m_day;
};

} // namespace remicon
