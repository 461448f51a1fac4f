#pragma once

#include "frame/station.h"

// The tickets that were stored but did not reach this station's printer. They are kept in the working folder, so that
// a station started again still names each of them until it is printed.
namespace remicon {

/// A stored ticket did not reach the printer: kept, named on the notice line, and written to the day log with why.
void ticket_unprinted(Station& station, const QDate& day, int ticket, const QString& reason);
/// A print that is not kept, such as a manual ticket that is stored nowhere, goes only to the day log.
void print_failure_logged(Station& station, const QString& what, const QString& reason);
/// A ticket reached the printer, and is kept no longer.
void ticket_printed(Station& station, const QDate& day, int ticket);
/// A ticket that was deleted or whose load came back needs no paper, and is kept no longer.
void ticket_withdrawn(Station& station, const QDate& day, int ticket);
/// At start: the notice line names the tickets that a former run could not print.
void recall_unprinted(Station& station);

} // namespace remicon
