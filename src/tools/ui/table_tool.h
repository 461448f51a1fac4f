#pragma once

#include "frame/station.h"

class QWidget;

namespace remicon {

/// `DBF_확인`, the maintenance screen for any local table. It opens with its file dialog, and returns at "종료".
void run_table_tool(Station& station, QWidget* opener);

} // namespace remicon
