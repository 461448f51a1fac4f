#pragma once

#include "platform/base/event.h"
#include "platform/forms/focus.h"
#include "platform/text/mask.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

class QButtonGroup;
class QRadioButton;

// The small controls. Their events are guarded, and only the operator raises them: a value set from code does not.
namespace remicon {

/// Enter presses the button that has the focus, and no other.
class Button : public QPushButton, public Control {
public:
    Button(const QString& name, const QString& caption);
    static Button* with_icon(const QString& name, const QString& icon_name, const QString& tip);

    Event<> pushed;
    Event<> right_clicked;
    Event<> entered;
    Event<KeyPress&> key_pressed;

    void enter() override;
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class Label : public QLabel {
public:
    Label(const QString& name, const QString& text);
    /// The heading of a form.
    static Label* title(const QString& name, const QString& text);

    Event<> clicked;
    Event<> double_clicked;
    Event<> right_clicked;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class CheckBox : public QCheckBox {
public:
    CheckBox(const QString& name, const QString& caption);

    Event<> switched;
    Event<KeyPress&> key_pressed;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// Radio buttons "Option1", "Option2", ... whose value counts from 1.
class OptionGroup : public QWidget {
public:
    OptionGroup(const QString& name, const QStringList& captions, Qt::Orientation orientation = Qt::Horizontal);

    int value() const;
    void set_value(int value);
    QRadioButton* option(int value) const;

    Event<> chosen;

private:
    QButtonGroup* m_buttons;
};

/// A drop-down list. With a mask, a text can be typed into it too.
class Combo : public QComboBox, public Control {
public:
    Combo(const QString& name, const QStringList& items = {}, const Mask& typed = {});

    Event<> chosen;
    Event<> entered;
    Event<> left;
    Event<KeyPress&> key_pressed;

    void enter() override;
    bool leave() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// Not started. A tick never comes while the last one is still being handled.
class Timer : public QTimer {
public:
    Timer(const QString& name, std::chrono::milliseconds interval, QObject* parent);

    Event<> ticked;

private:
    bool m_ticking = false;
};

} // namespace remicon
