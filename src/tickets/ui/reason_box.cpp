/*
 * Asks for a reason in a panel over the list, without a dialog of its own. open shows the panel
 * and returns at once; the answer comes later through confirmed, on Enter or the OK button, while
 * Escape and Cancel raise nothing.
 */
#include "tickets/ui/reason_box.h"

#include "platform/forms/controls.h"
#include "platform/forms/layout.h"
#include "platform/forms/overlay.h"
#include "schema/shipping.h"

namespace remicon {

ReasonBox::ReasonBox(QWidget* form, QWidget* list)
    : QObject(form), m_list(list), m_reason((new TextBox("txt회차사유", songjang::REMK))->stretching()) {
    auto* ok = new Button("cmd회차확인", "확인");
    auto* cancel = new Button("cmd회차취소", "취소");
    m_panel = framed("회차 사유",
                     Down{new Label("lbl회차사유", "회차 사유를 입력한 후,  Enter 또는 \"확인\" 버턴을 누르세요."),
                          m_reason, Across{stretch(), ok, cancel}},
                     14);
    m_panel->setObjectName("con회차사유");
    // Places the panel at its preferred size, centred on the rectangle it is handed.
    new Overlay(m_panel, form, list, [this](QRect anchor) {
        QRect place({}, m_panel->sizeHint());
        place.moveCenter(anchor.center());
        return place;
    });
    m_panel->hide();

    ok->pushed.on(this, [this] { close(true); });
    cancel->pushed.on(this, [this] { close(false); });
    m_reason->key_pressed.on(this, [this](KeyPress& press) {
        if (press.take(Qt::Key_Return))
            close(true);
    });
    // Connected to all three controls, so that Escape works wherever the focus stands in the
    // panel.
    for (Event<KeyPress&>* keys : {&m_reason->key_pressed, &ok->key_pressed, &cancel->key_pressed})
        keys->on(this, [this](KeyPress& press) {
            if (press.take(Qt::Key_Escape))
                close(false);
        });
}

void ReasonBox::open(const Row& ticket) {
    m_ticket = ticket;
    m_reason->set_string(ticket[songjang::REMK]);
    m_panel->show();
    focus(m_reason);
}

void ReasonBox::close(bool with_reason) {
    // The focus goes back before the panel is hidden, or Qt would pick the next control itself.
    focus(m_list);
    m_panel->hide();
    // Raised last, so that a handler may ask questions or rebuild the list. An empty reason is
    // passed on as well.
    if (with_reason)
        confirmed.raise(m_ticket, m_reason->string().trimmed());
}

} // namespace remicon
