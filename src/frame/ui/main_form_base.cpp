/*
 * Enters itself as the station's main form for as long as it exists, and passes Esc and a
 * confirmed quit on to the derived form and to the listeners of `quit_confirmed`.
 */
#include "frame/ui/main_form_base.h"

#include "platform/base/guard.h"
#include "platform/forms/messages.h"

namespace remicon {

MainFormBase::MainFormBase(Station& station) : m_station(station) {
    setObjectName("zarvo");
    station.zarvo = this;
}

MainFormBase::~MainFormBase() {
    m_station.zarvo = nullptr;
}

void MainFormBase::set_enabled(bool enabled) {
    setEnabled(enabled);
    // After enabling, since a disabled widget cannot take the focus.
    if (enabled)
        restore_focus(this);
}

void MainFormBase::ask_to_quit(const QString& question, Icon icon) {
    if (ask(this, question, "종료 확인", icon) && may_end())
        quit_confirmed.raise();
}

void MainFormBase::keyPressEvent(QKeyEvent* event) {
    if (KeyPress(*event).take(Qt::Key_Escape))
        guard(this, [this] { escape(); });
}

} // namespace remicon
