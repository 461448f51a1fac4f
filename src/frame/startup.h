#pragma once

#include "frame/station.h"

// The steps of start-up that both stations share. Each reports its own failures and goes on where it can.
namespace remicon {

/// Reads the configuration file, the settings table and the report-header texts.
void Com_Ini(Station& station);
/// Connects the shipping and the sales database. False without the first: the program must end.
bool sql_연결(Station& station);
/// Reads the views and opens the local tables. One that fails stays empty.
void db_open(Station& station);

} // namespace remicon
