#pragma once

#include "platform/forms/form.h"
#include "platform/forms/grid.h"

namespace remicon {

/// A plain window over a whole table, in which every cell can be edited. Esc or the close box ends it.
/// What others write to the table shows within two seconds.
class BrowseWindow : public Form {
public:
    BrowseWindow(QWidget* opener, Cursor& table, const QString& title);

    Grid* const grid = new Grid("grid1");
};

/// One editable column per field, headed with the field's name.
std::vector<GridColumn> columns_of(const Structure& structure);

} // namespace remicon
