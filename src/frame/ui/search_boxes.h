#pragma once

#include "platform/forms/grid.h"
#include "platform/forms/text_box.h"

namespace remicon {

/// Enter lists the names that contain the typed text, and then puts the form's grid on the chosen row.
class NameSearchBox : public TextBox {
protected:
    NameSearchBox(const QString& object_name, Grid* grid1, const Text& code, const Text& name);
};

/// For a grid over the customers.
class 거래처명 : public NameSearchBox {
public:
    거래처명(const QString& name, Grid* grid1);
};

/// For a grid over the sites.
class 현장명 : public NameSearchBox {
public:
    현장명(const QString& name, Grid* grid1);
};

} // namespace remicon
