#pragma once

#include "platform/system/folder.h"

class QTableView;

namespace remicon {

/// Writes the widths of a grid's first columns to REPORT1.DOC and shows them, for whoever lays out screens.
void grid_width(int columns, const QString& grid_number, QTableView* grid, const Folder& folder);

} // namespace remicon
