/*
 * Takes child dialogs from opening to closing. The constructor picks a usable parent, `run` or
 * `open_modeless` shows the form, and accepting, rejecting or a permitted close box leads to
 * `done`, which stores the focused control's edit before the form may go. `run_modal` also notes
 * which window was active, so that the keyboard can return there.
 */
#include "platform/forms/form.h"

#include "platform/base/guard.h"
#include "platform/forms/grid.h"
#include "platform/forms/text_box.h"

#include <QApplication>
#include <QTimer>

namespace remicon {

Form::Form(QWidget* opener, const QString& name, const QString& title)
    : QDialog(dialog_parent(opener), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(name);
    setWindowTitle(title);
    track_focus(this);
}

void Form::run() {
    run_modal(*this);
}

void Form::open_modeless() {
    setAttribute(Qt::WA_DeleteOnClose);
    show();
    activateWindow();
    closed.on(this, [this] {
        if (parentWidget())
            parentWidget()->activateWindow();
    });
}

void Form::allow_close_box() {
    m_close_box = true;
    setWindowFlag(Qt::WindowCloseButtonHint);
}

// A refused edit returns before `hide`, so the form stays open with its text. The `closed`
// handlers run while the form is hidden but before `exec` returns; if one of them closes the form
// again, the visibility test ends that call.
void Form::done(int result) {
    if (!isVisible())
        return;
    QWidget* control = focused_control(this);
    if (auto* box = dynamic_cast<TextBox*>(control); box && !box->commit())
        return;
    if (auto* grid = dynamic_cast<Grid*>(control); grid && !grid->commit())
        return;
    hide();
    guard(this, [this] { closed.raise(); });
    QDialog::done(result);
}

// QDialog's handler is not called: it would close the dialog on Esc and press a default button on
// Enter.
void Form::keyPressEvent(QKeyEvent* event) {
    KeyPress press(*event);
    guard(this, [&] {
        key_pressed.raise(press);
        if (press.take(Qt::Key_Escape))
            escaped.raise();
    });
}

void Form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Cleared on first use, so that showing the form again leaves the focus where it was.
    if (QWidget* first = std::exchange(m_first, nullptr))
        focus(first);
}

void Form::closeEvent(QCloseEvent* event) {
    if (m_close_box)
        reject();
    // Still visible means that there is no close box or that `done` refused, so the close is
    // turned down.
    event->setAccepted(!isVisible());
}

QWidget* dialog_parent(QWidget* opener) {
    QWidget* window = opener ? opener->window() : nullptr;
    while (window && (!window->isEnabled() || !window->isVisible()) && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

int run_modal(QDialog& dialog) {
    QPointer<QWidget> before = QApplication::activeModalWidget();
    if (!before)
        before = QApplication::activeWindow();
    // Guarded pointers, since handlers that run inside `exec` may delete these windows.
    const QPointer<QDialog> alive = &dialog;
    const QPointer<QWidget> owner = dialog.parentWidget();
    // Over another dialog it must belong to that one, or a window manager may stack it out of reach.
    if (before && before->isModal() && before->isEnabled() && dialog.parentWidget() != before)
        dialog.setParent(before, dialog.windowFlags());
    // Fires once the loop of `exec` is running. If another modal dialog is on top by then, that
    // one keeps the keyboard.
    QTimer::singleShot(0, &dialog, [&dialog] {
        if (QApplication::activeModalWidget() == &dialog)
            dialog.activateWindow();
    });
    const int result = dialog.exec();
    if (alive && dialog.parentWidget() != owner) // Or it would be deleted with that other dialog.
        dialog.setParent(owner, dialog.windowFlags());
    if (QWidget* next = before && before->isVisible() ? before : owner)
        next->activateWindow();
    return result;
}

} // namespace remicon
