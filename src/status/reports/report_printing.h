#pragma once

#include "status/reports/summary.h"

namespace remicon {

/// What the summary's layout prints, with the approval boxes that are stored for it now.
ReportData report_data(Station& station, Summary summary);
Document report_document(Station& station, Summary summary);

/// Made-up rows and variables of the kind that the layout of this name is given; nothing for a name that is none of
/// the twelve. It reads no table.
std::optional<ReportData> sample_report_data(const Station& station, const QString& layout_name);

} // namespace remicon
