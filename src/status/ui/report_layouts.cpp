/*
 * Connects the report screen's maintenance actions to their editors, first finding the layout's
 * path and sample rows for the named report.
 */
#include "status/ui/report_layouts.h"

#include "status/reports/report_printing.h"
#include "tools/ui/layout_editor.h"
#include "tools/ui/outside_editor.h"

namespace remicon {

void edit_report_layout(Station& station, QWidget* opener, const QString& report) {
    edit_layout(opener, ReportLayout::path_of(station.folder, report), sample_report_data(station, report));
}

void edit_report_screen(Station& station, QWidget* opener) {
    edit_source(station, opener, "src/status/ui/report_screen.cpp");
}

} // namespace remicon
