#pragma once

#include <QKeyEvent>
#include <QWidget>

// Qt takes the focus from a box whenever a dialog or a pop-up opens. For our forms a control is only left when the
// focus moves to another control of the same window, so each window remembers which control it is in.
namespace remicon {

/// A control that wants to know when it is entered and left.
class Control {
public:
    virtual ~Control() = default;
    virtual void enter() {}
    /// False keeps the focus here.
    virtual bool leave() { return true; }
};

/// Starts the tracking for a top-level window.
void track_focus(QWidget* window);

/// Moves the focus, and runs the leave and enter events before returning, also while the window is not active.
void focus(QWidget* control);
/// Leaves the present control and, unless that has sent the focus elsewhere, enters its neighbour in tab order.
void focus_neighbour(QWidget* control, bool next = true);
/// The control that the window is in, whether or not the window is active or enabled.
QWidget* focused_control(const QWidget* inside);
/// Gives the focus back to that control, without any event, after the form was disabled.
void restore_focus(QWidget* inside);

/// A key on its way to a control. A handler that deals with it takes it, and the control then ignores it.
struct KeyPress {
    explicit KeyPress(const QKeyEvent& event);
    /// Whether this is the key, with exactly these of Ctrl and Alt; if so it is now taken.
    bool take(Qt::Key wanted, Qt::KeyboardModifiers with = {});

    int key; ///< The keypad's Enter is Qt::Key_Return too.
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool taken = false;
};

} // namespace remicon
