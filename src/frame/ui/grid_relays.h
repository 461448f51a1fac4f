#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/grid.h"

// Two small classes that hand a grid's clicks to its form, naming the column ("Column1", ...) and the grid.
namespace remicon {

inline QString column_name(int column) {
    return "Column" + QString::number(column + 1);
}

/// The header of one column. It belongs to the grid.
class MyHeader : public QObject {
public:
    using HeaderClick = std::function<void(const QString& column, const QString& grid)>;

    MyHeader(Grid* grid, int column, const HeaderClick& headerclick) : QObject(grid) {
        grid->header_clicked.on(this, [=](int clicked) {
            if (clicked == column)
                headerclick(column_name(column), grid->objectName());
        });
    }
};

/// A drop-down list for one column. Its first entry is reported as -1, its second as 0.
class Mycombobox : public Combo {
public:
    using ComboClick = std::function<void(int value, const QString& column, const QString& grid)>;

    Mycombobox(Grid* grid, int column, const QStringList& items, const ComboClick& comboclick)
        : Combo("Mycombobox1", items) {
        chosen.on(this, [=, this] { comboclick(currentIndex() - 1, column_name(column), grid->objectName()); });
    }
};

} // namespace remicon
