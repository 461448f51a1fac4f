/*
 * Enter in a name box looks the text up through `serch` and moves the grid's cursor to the code
 * that comes back.
 */
#include "frame/ui/search_boxes.h"

#include "frame/ui/look_ups.h"
#include "schema/sales.h"

namespace remicon {

NameSearchBox::NameSearchBox(const QString& object_name, Grid* grid1, const Text& code, const Text& name)
    : TextBox(object_name, name) {
    key_pressed.on(this, [=, this](KeyPress& press) {
        const QString text = string().trimmed();
        // The empty text is tested first, so Enter in an empty box is not taken.
        if (text.isEmpty() || !press.take(Qt::Key_Return))
            return;
        Cursor& view = *grid1->rows();
        // A code that is not among the grid's rows leads to the first row.
        if (!view.locate(equals(code, serch(text, code, name, view, this))))
            view.go_first();
        focus(grid1);
    });
}

거래처명::거래처명(const QString& name, Grid* grid1)
    : NameSearchBox(name, grid1, vrel110::D11_CODE, vrel110::D11_CNAME) {}

현장명::현장명(const QString& name, Grid* grid1) : NameSearchBox(name, grid1, vrel165::D16_CODE, vrel165::D16_CNAME) {}

} // namespace remicon
