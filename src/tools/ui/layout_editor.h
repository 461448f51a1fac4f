#pragma once

#include "platform/report/expression.h"

class QWidget;

namespace remicon {

/// The layout editor, over one layout file filled with `sample`. A file that cannot be read gives a message instead.
void edit_layout(QWidget* opener, const QString& path, std::optional<ReportData> sample);

} // namespace remicon
