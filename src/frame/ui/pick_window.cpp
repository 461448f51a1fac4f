/*
 * Lets the operator choose a row of a list in a small window of its own. The window is placed by
 * text cells of the application window and kept on the screen. The grid works on the caller's
 * cursor, so the answer is simply where that cursor stands once the window has ended.
 */
#include "frame/ui/pick_window.h"

#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/layout.h"
#include "platform/text/codepage.h"

#include <QScreen>

namespace remicon {
namespace {

constexpr int column_pixels = 8, row_pixels = 13;

// With left 10, top 5, right 50 and bottom 20, the window starts 80 across and 65 down and
// measures 320 by 195 pixels.
QRect on_screen(const QWidget& window, TextPlace place) {
    const QWidget* application = &window;
    // The opener may itself be a window inside the application's, so the climb goes on to the
    // outermost one.
    while (application->parentWidget())
        application = application->parentWidget();
    QRect frame(application->mapToGlobal(QPoint(place.left * column_pixels, place.top * row_pixels)),
                QSize((place.right - place.left) * column_pixels, (place.bottom - place.top) * row_pixels));
    const QRect screen = application->screen()->availableGeometry().adjusted(0, 30, 0, 0); // Room for the title bar.
    // The left and top limits are applied last, so a window larger than the screen still shows its
    // upper left corner.
    frame.moveTo(std::max(screen.left(), std::min(frame.left(), screen.right() - frame.width())),
                 std::max(screen.top(), std::min(frame.top(), screen.bottom() - frame.height())));
    return frame;
}

} // namespace

// Ten characters take 10 * 7 + 4 = 74 pixels; a caption of 12 bytes over them widens the column to
// 88.
GridColumn text_column(const QString& caption, const Field& field, int characters, const Mask& mask) {
    return GridColumn(caption, field, mask).wide(std::max(characters, byte_width(caption)) * (column_pixels - 1) + 4);
}

std::optional<Row> pick_from(QWidget* opener, Cursor& list, const QString& name, const QString& title, TextPlace place,
                             std::vector<GridColumn> columns) {
    Form window(opener, name, title);
    auto* grid = new Grid("grid1");
    Item(grid).fill(&window, 4);
    window.allow_close_box();
    window.setGeometry(on_screen(window, place));
    if (list.position() < 0) // A list always stands on a row, so that Enter takes one at once.
        list.go_first();
    grid->bind(list, std::move(columns));
    window.start_in(grid);
    // Esc accepts as Enter does: the result is read from the cursor, not from how the window
    // ended.
    window.escaped.on(&window, [&] { window.accept(); });
    grid->double_clicked.on(&window, [&](int) { window.accept(); });
    grid->key_pressed.on(&window, [&](KeyPress& press) {
        if (press.take(Qt::Key_Return))
            window.accept();
    });
    window.run();
    return list.current();
}

} // namespace remicon
