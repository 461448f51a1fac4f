#pragma once

#include "frame/station.h"

class QWidget;

namespace remicon {

/// The table-structure editor, over a table that is open exclusively. The file changes only when it is saved.
void edit_structure(QWidget* opener, LocalTable& table);

enum class DeletedRecords { AsSet, Shown };
/// The structure editor on a table file, then a browse window. A table that is open elsewhere is refused.
void edit_table_file(Station& station, QWidget* opener, const QString& path, DeletedRecords deleted);

} // namespace remicon
