#pragma once

#include "frame/station.h"

class QWidget;

// The maintenance gestures that change how reports look.
namespace remicon {

/// Opens the layout of this name in the layout editor, over sample rows.
void edit_report_layout(Station& station, QWidget* opener, const QString& report);
/// Hands the report screen's definition to the outside editor.
void edit_report_screen(Station& station, QWidget* opener);

} // namespace remicon
