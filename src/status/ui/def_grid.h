#pragma once

#include "frame/ui/cell_overlays.h"

// Controls that join a form while it is open.
namespace remicon {

/// Adds a control of any class to the form, and places and shows it.
template <typename ControlType>
ControlType* _text(QWidget* form, const QString& name, int top, int left, int height, int width) {
    auto* control = new ControlType(name);
    control->setParent(form);
    control->setGeometry(left, top, width, height);
    control->show();
    return control;
}

/// The same for a grid, whose fifteenth column gets the list.
inline Grid* _grid(QWidget* form, const QString& name, int top, int left, int height, int width, Combo* CBOCLIENT) {
    Grid* grid = _text<Grid>(form, name, top, left, height, width);
    new CellList(grid, 14, CBOCLIENT, 92);
    return grid;
}

} // namespace remicon
