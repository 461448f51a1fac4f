/*
 * Offers the office's other screens in a drop-down list and runs the one that is chosen. Captions
 * and actions are added in pairs, so the index of the chosen entry finds its action. Each screen
 * holds back the automatic refresh: modal ones while they run, the viewer and the unit forms until
 * they signal their end.
 */
#include "status/ui/office_menu.h"

#include "platform/system/programs.h"
#include "platform/text/dates.h"
#include "status/ui/past_date_viewer.h"
#include "status/ui/report_screen.h"
#include "tickets/ui/correction_screen.h"
#include "tickets/ui/manual_ticket_form.h"

#include <QScopeGuard>

namespace remicon {

OfficeMenu::OfficeMenu(Station& station, RefreshTimer& refresh, QTimer& footer_timer)
    : Combo("Combo1"), m_station(station), m_refresh(refresh) {
    add(" 자료보기", [this] { open_viewer(); });
    add_modal(" 일보출력", open_report_screen);
    if (station.settings.may_edit_tickets()) {
        add_modal(" 송장발행", run_free_issue);
        add_modal(" 송장관리", run_correction_screen);
    }
    if (station.settings.offers_unit_forms()) {
        add(" 동하중(1)", [this] { open_unit_form("1"); });
        if (station.config.units() == 2)
            add(" 동하중(2)", [this] { open_unit_form("2"); });
    }
    // An entry without effect, for leaving the list without opening a screen.
    add(" 돌아가기", [] {});
    setMinimumWidth(110);

    chosen.on(this, [this, &footer_timer] {
        footer_timer.stop();
        // The guard restarts the footer's timer on every way out, also when the action throws.
        const auto done = qScopeGuard([&] { footer_timer.start(); });
        m_actions.at(currentIndex())();
    });
}

void OfficeMenu::add(const QString& caption, const std::function<void()>& action) {
    addItem(caption);
    m_actions.push_back(action);
}

// The inner lambda holds `screen` by reference, so it must have finished by the time `rest_during`
// returns.
void OfficeMenu::add_modal(const QString& caption, void (*screen)(Station&, QWidget*)) {
    add(caption, [this, screen] { m_refresh.rest_during([&] { screen(m_station, this); }); });
}

void OfficeMenu::open_viewer() {
    // The `QPointer` turns null when the viewer is destroyed elsewhere, so an old address is never
    // used here.
    if (m_viewer && m_viewer->isVisible()) {
        m_viewer->raise();
        return m_viewer->activateWindow();
    }
    delete m_viewer; // One that has just closed still holds the copies.
    // Until it is open the viewer belongs to the `unique_ptr`. If `load()` throws, it is
    // destroyed, `m_viewer` stays null, and the refresh has not yet been told to rest.
    auto viewer = std::make_unique<PastDateViewer>(m_station, this);
    viewer->load();
    m_refresh.rest_until(viewer->closed);
    viewer->open_modeless();
    m_viewer = viewer.release();
}

void OfficeMenu::open_unit_form(const QString& HOGI) {
    const Folder& folder = m_station.folder;
    // The form starts from the day before today. For unit "1" the name is "VELTA1", used both for
    // the folder and for the form in it.
    const QString name = "VELTA" + HOGI, START_DATE = date_text(m_station.clock.today().addDays(-1));
    auto* form = new ChildProgram(this, folder.path(name + "\\form\\" + name), folder.root(),
                                  {{"START_DATE", START_DATE}, {"HOGI", HOGI}});
    m_refresh.rest_until(form->ended);
}

// In a closed list the arrow keys and the wheel would open every screen that they pass.
void OfficeMenu::keyPressEvent(QKeyEvent* event) {
    if (KeyPress press(*event); press.take(Qt::Key_Down) || press.take(Qt::Key_Up))
        showPopup();
    else
        Combo::keyPressEvent(event);
}

void OfficeMenu::wheelEvent(QWheelEvent* event) {
    // An ignored wheel event goes on to the parent widget and leaves the selection alone.
    event->ignore();
}

} // namespace remicon
