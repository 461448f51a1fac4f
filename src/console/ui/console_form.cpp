#include "console/ui/console_form.h"

#include "platform/forms/layout.h"
#include "platform/forms/text_box.h"

namespace remicon {

ConsoleForm::ConsoleForm(Station& station)
    : MainFormBase(station), m_message_line((new TextBox("text27", 200))->display()->stretching()) {
    auto* quit = Button::with_icon("Command12", "quit", "나가기");
    Down{Across{Label::title("title", "레미콘 출하관리"), stretch(), quit}, stretch(), m_message_line}.fill(this);
    quit->pushed.on(
        this, [this] { ask_to_quit("레미콘 출하 관리 프로그램 1.0\n을 모두 종료하시겠습니까?", Icon::Question); });
}

void ConsoleForm::show_message(const QString& text) {
    m_message_line->set_string(text);
}

void ConsoleForm::escape() {
    ask_to_quit("레미콘 출하 관리 프로그램 1.0\n을 모두 종료하시겠습니까?", Icon::None);
}

} // namespace remicon
