#pragma once

#include "frame/station.h"

class QWidget;

// `zepo_song`: a ticket typed or edited in the manual print buffer, and printed.
namespace remicon {

/// Prints whatever the operator types, as often as wanted, and stores nothing.
void run_free_issue(Station& station, QWidget* opener);
/// Edits a stored ticket, writes it back and prints it. Returns the ticket as it is afterwards.
Row run_modified_issue(Station& station, QWidget* opener, const Row& ticket);

} // namespace remicon
