#include "status/ui/status_form.h"

#include "platform/forms/layout.h"
#include "platform/forms/text_box.h"

namespace remicon {

StatusForm::StatusForm(Station& station)
    : MainFormBase(station), m_message_line((new TextBox("text27", 200))->display()->stretching()) {
    auto* quit = Button::with_icon("quit", "quit", "나가기");
    Down{Across{Label::title("title", "레미콘 출하현황"), stretch(), quit}, stretch(), m_message_line}.fill(this);
    quit->pushed.on(this, [this] { ask_to_quit("레미콘 출하 현황 프로그램 1.0\n종료하시겠습니까?", Icon::Question); });
}

void StatusForm::show_message(const QString& text) {
    m_message_line->set_string(text);
}

void StatusForm::escape() {
    ask_to_quit(" 종료하시겠습니까?", Icon::Question);
}

} // namespace remicon
