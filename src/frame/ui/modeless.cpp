/*
 * Ties a modeless form to three lifetimes: the main form's lock, the main form itself and the
 * screen that opened it.
 */
#include "frame/ui/modeless.h"

namespace remicon {

void open_over_main_form(Station& station, std::unique_ptr<Form> made) {
    Form* form = made.release();
    form->closed.on(form,
                    [lock = std::make_shared<std::optional<MainFormLock>>(std::in_place, station)] { lock->reset(); });
    QObject::connect(dynamic_cast<QObject*>(station.zarvo), &QObject::destroyed, form, [form] { delete form; });
    if (auto* opener = dynamic_cast<Form*>(form->parentWidget()))
        opener->closed.on(form, [form, opener] {
            // Read before `setParent`, which hides the widget; without the restore below, an open
            // form would vanish with its opener.
            const bool is_open = form->isVisible();
            form->setParent(opener->parentWidget(), form->windowFlags());
            form->setVisible(is_open);
        });
    form->open_modeless();
}

} // namespace remicon
