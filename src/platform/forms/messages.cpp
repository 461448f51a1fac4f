#include "platform/forms/messages.h"

#include "platform/forms/form.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace remicon {
namespace {

class MessageBox : public QMessageBox {
public:
    MessageBox(QWidget* from, QString text, const QString& title, remicon::Icon icon, StandardButtons buttons)
        : QMessageBox(dialog_parent(from)) {
        constexpr Icon icons[] = {NoIcon, Information, Question, Warning, Critical};
        setIcon(icons[static_cast<int>(icon)]);
        setWindowTitle(title.isEmpty() ? "레미콘 출하관리" : title);
        setTextFormat(Qt::PlainText);
        setText(text.replace("\r\n", "\n").replace(u'\r', u'\n'));
        setStandardButtons(buttons);
        setDefaultButton(buttons.testFlag(Yes) ? Yes : Ok);
    }

    bool must_be_answered = false;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!must_be_answered || event->key() != Qt::Key_Escape)
            QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (must_be_answered && event->spontaneous())
            event->ignore();
        else
            QMessageBox::closeEvent(event);
    }
};

} // namespace

void tell(QWidget* from, const QString& text, const QString& title, Icon icon) {
    MessageBox box(from, text, title, icon, QMessageBox::Ok);
    run_modal(box);
}

bool ask(QWidget* from, const QString& text, const QString& title, Icon icon) {
    MessageBox box(from, text, title, icon, QMessageBox::Yes | QMessageBox::No);
    return run_modal(box) == QMessageBox::Yes;
}

Answer ask_or_cancel(QWidget* from, const QString& text, const QString& title, Icon icon) {
    MessageBox box(from, text, title, icon, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    const int button = run_modal(box);
    return button == QMessageBox::Yes ? Answer::Yes : button == QMessageBox::No ? Answer::No : Answer::Cancel;
}

bool insist(QWidget* from, const QString& text, const QString& title, Icon icon) {
    MessageBox box(from, text, title, icon, QMessageBox::Yes | QMessageBox::No);
    box.must_be_answered = true;
    return run_modal(box) != QMessageBox::No;
}

} // namespace remicon
