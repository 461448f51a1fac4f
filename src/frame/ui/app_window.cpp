#include "frame/ui/app_window.h"

#include "platform/forms/focus.h"
#include "platform/forms/layout.h"
#include "platform/forms/messages.h"

namespace remicon {

AppWindow::AppWindow(Role role)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint),
      m_role(role) {
    setObjectName("_screen");
    resize(1020, 715);
    track_focus(this);
}

void AppWindow::set_main_form(QWidget* form) {
    if (layout())
        layout()->addWidget(form);
    else
        Item(form).fill(this, 0);
    form->lower(); // Under the splash.
    form->show();
}

void AppWindow::err_chk(const Error& error) {
    // The whole statement, for its WHERE clause says what failed; a long one scrolls in a box of its own.
    const QString statement = error.statement().trimmed();
    const QStringList lines{"이 상  번 호: " + QString::number(error.code()),
                            "이 상  내 용: " + error.message(),
                            "발 생  라 인: " + statement,
                            "행   번   호: " + QString::number(error.line()),
                            "프로그램이름: " + error.program(),
                            "",
                            "계속 하시겠습니까?"};
    if (!insist(this, lines.join(u'\r'), "에러 발생", m_role == Role::Console ? Icon::Warning : Icon::Question,
                statement))
        return end_at_once();
    after_error();
}

void AppWindow::set_caption(const QString& text) {
    setWindowTitle(text);
}

void AppWindow::tell(const QString& text, const QString& title, Icon icon, const QString& long_part) {
    remicon::tell(this, text, title, icon, long_part);
}

bool AppWindow::ask(const QString& text, const QString& title, Icon icon) {
    return remicon::ask(this, text, title, icon);
}

void AppWindow::closeEvent(QCloseEvent* event) {
    event->ignore(); // Only the main form's quit question ends the program.
}

} // namespace remicon
