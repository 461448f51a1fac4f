#pragma once

#include "platform/base/event.h"
#include "platform/forms/focus.h"

#include <QDialog>

namespace remicon {

/// A child screen, on top of the screen that opened it. It has no close box and Esc does nothing, unless it says
/// otherwise; `accept()` closes it.
///
///     SomeForm form(station, this);
///     form.run();
class Form : public QDialog {
public:
    /// `opener` is any widget of the screen that opens this one.
    Form(QWidget* opener, const QString& name, const QString& title);

    /// Shows the form and waits until it closes.
    void run();
    /// Shows the form and returns; it deletes itself when it closes.
    void open_modeless();
    void allow_close_box();
    /// The control that is entered when the form appears; without one, the first in tab order.
    void start_in(QWidget* control) { m_first = control; }

    Event<> escaped;              ///< Esc, whichever control has the focus.
    Event<KeyPress&> key_pressed; ///< Any key that the control with the focus left alone.
    Event<> closed;               ///< Just after the form has gone, however it was closed.

    /// Stores the edit of the control that has the focus first; the form stays if that edit is refused.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QWidget> m_first;
    bool m_close_box = false;
};

/// The parent for a dialog that `opener` opens: its window, or the nearest enabled one above it.
QWidget* dialog_parent(QWidget* opener);
/// `exec`, and hands the keyboard to the dialog and back also where no window manager does.
int run_modal(QDialog& dialog);

} // namespace remicon
