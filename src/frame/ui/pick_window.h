#pragma once

#include "platform/forms/grid_column.h"
#include "platform/table/cursor.h"

class QWidget;

namespace remicon {

/// A window's edges in text rows and columns of the application window.
struct TextPlace {
    int top, left, bottom, right;
};

/// A column that is `characters` wide.
GridColumn text_column(const QString& caption, const Field& field, int characters, const Mask& mask = {});

/// Shows a list until Esc, Enter, a double-click or the close box ends it. It opens on the list's current row, or on
/// its first one when none is current. The row that is current when it ends is the choice; nothing only when the
/// list is empty.
std::optional<Row> pick_from(QWidget* opener, Cursor& list, const QString& name, const QString& title, TextPlace place,
                             std::vector<GridColumn> columns);

} // namespace remicon
