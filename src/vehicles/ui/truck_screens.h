#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "vehicles/truck_days.h"

// What the screens of the truck database have in common.
namespace remicon {

/// Names a step in the application window's caption for as long as it lives.
class BusyCaption {
public:
    BusyCaption(Operator& user, const QString& text) : m_user(user), m_text(text) { user.set_caption(text); }
    ~BusyCaption();
    Q_DISABLE_COPY_MOVE(BusyCaption)

private:
    Operator& m_user;
    QString m_text;
};

Button* quit_button_of(Form* form);
/// "   7 대"
QString truck_count_text(int count);
/// That a day row was saved, or that there was none.
void tell_saved(QWidget* from, bool found);
/// Asks for whichever of the two is blank. True when neither is.
bool require_truck_and_driver(QWidget* from, const QString& truck, const QString& driver);

} // namespace remicon
