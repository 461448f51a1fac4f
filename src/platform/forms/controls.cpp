#include "platform/forms/controls.h"

#include "platform/base/guard.h"
#include "platform/forms/look.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QValidator>

namespace remicon {
namespace {

void raise_guarded(QObject* control, const Event<>& event) {
    guard(control, [&] { event.raise(); });
}

/// Offers a key to the form's handlers. It comes back taken when one took it, or failed over it.
KeyPress offer(QObject* control, const Event<KeyPress&>& handlers, const QKeyEvent& event) {
    KeyPress press(event);
    if (!guard(control, [&] { handlers.raise(press); }))
        press.taken = true;
    return press;
}

class ItemOrMask : public QValidator {
public:
    ItemOrMask(QComboBox* list, Mask mask) : QValidator(list), m_list(list), m_mask(std::move(mask)) {}

    State validate(QString& typed, int&) const override {
        return m_mask.takes_text(typed) || m_list->findText(typed) >= 0 ? Acceptable : Invalid;
    }

private:
    const QComboBox* m_list;
    Mask m_mask;
};

} // namespace

Button::Button(const QString& name, const QString& caption) : QPushButton(caption) {
    setObjectName(name);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { raise_guarded(this, pushed); });
}

Button* Button::with_icon(const QString& name, const QString& icon_name, const QString& tip) {
    auto* button = new Button(name, {});
    button->setIcon(remicon::icon(icon_name));
    button->setIconSize({18, 18});
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setFixedSize(32, 28);
    return button;
}

void Button::enter() {
    raise_guarded(this, entered);
}

QSize Button::sizeHint() const {
    return {std::max(52, fontMetrics().horizontalAdvance(text()) + 20), std::max(27, QPushButton::sizeHint().height())};
}

void Button::keyPressEvent(QKeyEvent* event) {
    KeyPress press = offer(this, key_pressed, *event);
    if (press.take(Qt::Key_Return))
        click();
    else if (!press.taken)
        QPushButton::keyPressEvent(event);
}

void Button::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        raise_guarded(this, right_clicked);
    else
        QPushButton::mouseReleaseEvent(event);
}

Label::Label(const QString& name, const QString& text) : QLabel(text) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
}

Label* Label::title(const QString& name, const QString& text) {
    auto* label = new Label(name, text);
    set_bold(label, 18);
    set_text_colour(label, colours::heading);
    return label;
}

void Label::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    raise_guarded(this, event->button() == Qt::RightButton ? right_clicked : clicked);
}

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        raise_guarded(this, double_clicked);
}

CheckBox::CheckBox(const QString& name, const QString& caption) : QCheckBox(caption) {
    setObjectName(name);
    connect(this, &QCheckBox::clicked, this, [this] { raise_guarded(this, switched); });
}

void CheckBox::keyPressEvent(QKeyEvent* event) {
    KeyPress press = offer(this, key_pressed, *event);
    if (press.take(Qt::Key_Return))
        click();
    else if (!press.taken)
        QCheckBox::keyPressEvent(event);
}

OptionGroup::OptionGroup(const QString& name, const QStringList& captions, Qt::Orientation orientation)
    : m_buttons(new QButtonGroup(this)) {
    setObjectName(name);
    auto* line =
        new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    line->setContentsMargins({});
    for (int value = 1; const QString& caption : captions) {
        auto* button = new QRadioButton(caption);
        button->setObjectName("Option" + QString::number(value));
        m_buttons->addButton(button, value++);
        line->addWidget(button);
    }
    set_value(1);
    connect(m_buttons, &QButtonGroup::idClicked, this, [this] { raise_guarded(this, chosen); });
}

int OptionGroup::value() const {
    return m_buttons->checkedId();
}

void OptionGroup::set_value(int value) {
    if (QRadioButton* button = option(value))
        button->setChecked(true);
}

QRadioButton* OptionGroup::option(int value) const {
    return static_cast<QRadioButton*>(m_buttons->button(value));
}

Combo::Combo(const QString& name, const QStringList& items, const Mask& typed) {
    setObjectName(name);
    addItems(items);
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(24);
    if (!typed.is_empty()) {
        setEditable(true);
        setInsertPolicy(NoInsert);
        setCompleter(nullptr);
        setValidator(new ItemOrMask(this, typed));
        // Qt would report a typed item as chosen whenever the focus goes, also to a dialog. `leave` does it instead.
        disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    }
    connect(this, &QComboBox::activated, this, [this] { raise_guarded(this, chosen); });
}

void Combo::enter() {
    raise_guarded(this, entered);
    if (isEditable())
        lineEdit()->selectAll();
}

bool Combo::leave() {
    if (isEditable() && lineEdit()->isModified() && findText(currentText()) >= 0) {
        setCurrentIndex(findText(currentText()));
        lineEdit()->setModified(false);
        raise_guarded(this, chosen);
    }
    raise_guarded(this, left);
    return true;
}

void Combo::keyPressEvent(QKeyEvent* event) {
    KeyPress press = offer(this, key_pressed, *event);
    if (press.take(Qt::Key_Return))
        focus_neighbour(this);
    else if (!press.taken)
        QComboBox::keyPressEvent(event);
}

Timer::Timer(const QString& name, std::chrono::milliseconds interval, QObject* parent) : QTimer(parent) {
    setObjectName(name);
    setInterval(interval);
    connect(this, &QTimer::timeout, this, [this] {
        if (std::exchange(m_ticking, true))
            return;
        const QPointer<Timer> alive = this;
        raise_guarded(this, ticked);
        if (alive)
            m_ticking = false;
    });
}

} // namespace remicon
