#include "platform/forms/browse_window.h"

#include "platform/forms/controls.h"
#include "platform/forms/layout.h"

namespace remicon {

BrowseWindow::BrowseWindow(QWidget* opener, Cursor& table, const QString& title) : Form(opener, "browse", title) {
    auto* add = new Button("add_record", "레코드 추가");
    auto* close = new Button("close", "닫기");
    Down{grow(grid), Across{new Label("hint", "왼쪽 여백을 누르면 그 레코드를 지웁니다."), stretch(), add, close}}.fill(
        this);
    resize(900, 420);
    allow_close_box();

    grid->bind(table, columns_of(table.structure()));
    grid->show_deletion_marks(true);
    start_in(grid);

    add->pushed.on(this, [this, &table] {
        table.locate_key(table.append(table.blank_row()));
        focus(grid);
    });
    auto* refresh = new Timer("refresh", std::chrono::seconds(2), this);
    refresh->ticked.on(this, [this, refresh, &table] {
        if (!isVisible())
            return;
        refresh->stop(); // A table that cannot be read is reported once, so that the window can still be closed.
        table.requery();
        refresh->start();
    });
    refresh->start();

    close->pushed.on(this, [this] { accept(); });
    escaped.on(this, [this] { accept(); });
}

std::vector<GridColumn> columns_of(const Structure& structure) {
    std::vector<GridColumn> columns;
    for (const Field& field : structure.fields())
        columns.push_back(GridColumn(field.name(), field).editable());
    return columns;
}

} // namespace remicon
