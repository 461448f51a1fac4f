/*
 * Small helpers shared by the truck screens: a caption that lasts for a scope, a quit button, and
 * common texts and checks.
 */
#include "vehicles/ui/truck_screens.h"

#include "platform/forms/messages.h"

namespace remicon {

BusyCaption::~BusyCaption() {
    // The caption is reset only if it is still this one, so a text that another step has set
    // meanwhile survives.
    if (m_user.caption() == m_text)
        m_user.set_caption("레미콘 출하 관리");
}

Button* quit_button_of(Form* form) {
    auto* quit = Button::with_icon("Command1", "close", "출하관리 프로그램을 끝냄니다.");
    quit->pushed.on(form, [form] { form->accept(); });
    return quit;
}

QString truck_count_text(int count) {
    return QString("%1 대").arg(count, 4);
}

void tell_saved(QWidget* from, bool found) {
    tell(from, found ? "수정 저장되었습니다." : not_at_work, "확인");
}

bool require_truck_and_driver(QWidget* from, const QString& truck, const QString& driver) {
    // Both complaints are collected first, so one message names everything that is missing.
    QStringList missing;
    if (truck.trimmed().isEmpty())
        missing << "차량번호를 입력 하세요.";
    if (driver.trimmed().isEmpty())
        missing << "이름을 입력 하세요.";
    if (!missing.isEmpty())
        tell(from, missing.join(u'\n'), "확인", Icon::Stop);
    return missing.isEmpty();
}

} // namespace remicon
