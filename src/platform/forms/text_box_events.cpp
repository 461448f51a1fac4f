#include "platform/forms/text_box.h"

#include "platform/base/guard.h"

#include <QGuiApplication>

// What a text box does with the keys, the mouse and the focus that Qt hands it.
namespace remicon {

void TextBox::keyPressEvent(QKeyEvent* event) {
    KeyPress press(*event);
    const QPointer<TextBox> alive = this; // A grid's editor can go while a handler's dialog is open.
    // The keys on which a form acts read what has been typed.
    const bool acts = press.key == Qt::Key_Return || (press.key >= Qt::Key_F1 && press.key <= Qt::Key_F35) ||
                      press.key == Qt::Key_PageUp || press.key == Qt::Key_PageDown;
    if (acts && !storable())
        return;
    if (!guard(this, [&] { key_pressed.raise(press); }) || press.taken || !alive)
        return;
    if (press.take(Qt::Key_Return) || press.take(Qt::Key_Down))
        focus_neighbour(this);
    else if (press.take(Qt::Key_Up))
        focus_neighbour(this, false);
    else
        QLineEdit::keyPressEvent(event);
}

bool TextBox::focusNextPrevChild(bool next) {
    if (!isVisible() || !isEnabled()) // Qt is only moving the focus out of the way.
        return QLineEdit::focusNextPrevChild(next);
    focus_neighbour(this, next);
    return true;
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && !std::exchange(m_in_double_click, false))
        guard(this, [this] { clicked.raise(); });
    else if (event->button() == Qt::RightButton)
        guard(this, [this] { right_clicked.raise(); });
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QPointer<TextBox> alive = this;
    guard(this, [this] { double_clicked.raise(); });
    if (alive) // With the button up, a dialog has taken the release.
        m_in_double_click = QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    event->accept(); // The right button is the forms' own.
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    paint_background();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    paint_background();
}

void TextBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange)
        paint_background();
}

} // namespace remicon
