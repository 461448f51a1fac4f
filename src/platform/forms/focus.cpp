#include "platform/forms/focus.h"

#include <QApplication>
#include <QInputMethod>
#include <QPointer>
#include <QTimer>

namespace remicon {
namespace {

/// Qt moves the focus before it delivers the mouse press that moved it. When the move is refused, so is the press.
class PressSwallower : public QObject {
public:
    explicit PressSwallower(QWidget* target) : QObject(target) {
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, [this] { // The press comes at once, or it was not the mouse.
            qApp->removeEventFilter(this);
            deleteLater();
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType())
            return false;
        qApp->removeEventFilter(this);
        return static_cast<QWidget*>(parent())->isAncestorOf(static_cast<QWidget*>(watched));
    }
};

class Tracker : public QObject {
public:
    enum class Mover { Toolkit, Program };

    explicit Tracker(QWidget* window) : QObject(window) {
        connect(qApp, &QApplication::focusChanged, this, [this, window](QWidget*, QWidget* now) {
            if (now && now->window() == window)
                move_to(now, Mover::Toolkit);
        });
    }

    static Tracker* of(const QWidget* inside) {
        for (QObject* child : inside->window()->children())
            if (auto* tracker = dynamic_cast<Tracker*>(child))
                return tracker;
        return nullptr;
    }

    /// A grid's cell editor counts as its grid.
    static QWidget* outermost_control(QWidget* widget) {
        QWidget* found = widget;
        for (QWidget* each = widget; each && !each->isWindow(); each = each->parentWidget())
            if (dynamic_cast<Control*>(each))
                found = each;
        return found;
    }

    QWidget* present() const { return m_leaving ? m_leaving : m_present; }

    void move_to(QWidget* widget, Mover mover) {
        const QPointer<QWidget> target = outermost_control(widget);
        if (target == m_present || (m_leaving && target == m_passing))
            return;
        if (m_leaving) { // A leave handler is sending the focus somewhere itself.
            if (target != m_leaving || mover == Mover::Program)
                arrive(target);
            return;
        }
        m_passing = target;
        const QPointer<Tracker> alive = this;
        m_refused = false;
        if (leave_present() && target)
            arrive(target);
        else if (alive && m_refused && target && mover == Mover::Toolkit)
            new PressSwallower(target);
    }

    /// Whether the move that is under way may go on.
    bool leave_present() {
        auto* control = dynamic_cast<Control*>(m_present.data());
        if (!control || !m_present->isVisible() || !m_present->isEnabled())
            return true;
        const QPointer<Tracker> alive = this;
        const QPointer<QWidget> left = m_leaving = std::exchange(m_present, nullptr);
        const bool may_go = control->leave();
        if (!alive)
            return false;
        m_leaving = nullptr;
        if (m_present)
            return false;
        if (!may_go && left) {
            m_refused = true;
            m_present = left;
            left->setFocus();
        }
        return may_go && left && left->window()->isVisible();
    }

    void focus(QWidget* widget) {
        // The keyboard would stay behind. In a form that is disabled as a whole, `restore_focus` brings it later.
        if (!widget->isEnabled() && present() && present()->isEnabled())
            return;
        if (m_leaving)
            m_passing = nullptr;
        const QPointer<QWidget> alive = widget;
        move_to(widget, Mover::Program);
        if (alive && m_present == outermost_control(widget))
            widget->setFocus();
    }

    void start_keyboard_move() { m_passing = nullptr; }

private:
    void arrive(QWidget* target) {
        m_present = target;
        if (outermost_control(target->window()->focusWidget()) != target)
            target->setFocus();
        if (auto* control = dynamic_cast<Control*>(target))
            control->enter();
    }

    QPointer<QWidget> m_present;
    QPointer<QWidget> m_leaving; ///< While its leave handler runs.
    QPointer<QWidget> m_passing; ///< Where the focus is bound meanwhile; Qt reports it again after each dialog.
    bool m_refused = false;      ///< The last control to be left has kept the focus.
};

QWidget* neighbour_of(QWidget* control, bool next) {
    const auto step = [next](QWidget* each) { return next ? each->nextInFocusChain() : each->previousInFocusChain(); };
    for (QWidget* each = step(control); each != control; each = step(each))
        if ((each->focusPolicy() & Qt::TabFocus) && !each->focusProxy() && each->isEnabled() && each->isVisible() &&
            each->window() == control->window() && !control->isAncestorOf(each))
            return each;
    return control;
}

} // namespace

void track_focus(QWidget* window) {
    new Tracker(window);
}

void focus(QWidget* control) {
    if (Tracker* tracker = Tracker::of(control))
        tracker->focus(control);
    else
        control->setFocus();
}

void focus_neighbour(QWidget* control, bool next) {
    QGuiApplication::inputMethod()->commit(); // A half-composed syllable belongs to the box that is being left.
    Tracker* tracker = Tracker::of(control);
    const QPointer<QWidget> from = Tracker::outermost_control(control); // A grid's editor goes when it is left.
    if (tracker) {
        tracker->start_keyboard_move();
        if (!tracker->leave_present())
            return;
    }
    if (from)
        focus(neighbour_of(from, next));
}

QWidget* focused_control(const QWidget* inside) {
    const Tracker* tracker = Tracker::of(inside);
    return tracker ? tracker->present() : inside->window()->focusWidget();
}

void restore_focus(QWidget* inside) {
    if (QWidget* control = focused_control(inside))
        control->setFocus();
}

KeyPress::KeyPress(const QKeyEvent& event)
    : key(event.key() == Qt::Key_Enter ? Qt::Key_Return : event.key()), modifiers(event.modifiers()),
      text(event.text()) {
    if (key == Qt::Key_Return)
        QGuiApplication::inputMethod()->commit();
}

bool KeyPress::take(Qt::Key wanted, Qt::KeyboardModifiers with) {
    if (taken || key != wanted || (modifiers & (Qt::ControlModifier | Qt::AltModifier)) != with)
        return false;
    return taken = true;
}

} // namespace remicon
