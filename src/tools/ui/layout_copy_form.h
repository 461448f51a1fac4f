#pragma once

#include "platform/system/folder.h"

class QWidget;

namespace remicon {

/// `양식복사_1호기` and `양식복사_2호기`. Opening one copies the manual ticket's layout over the unit's.
void run_layout_copy(QWidget* opener, const Folder& folder, int unit);

} // namespace remicon
