#include "plans/ui/plan_work.h"

#include "plans/ui/order_panel.h"
#include "platform/forms/look.h"
#include "platform/forms/overlay.h"

#include <QRadioButton>

namespace remicon {

PlanWork::PlanWork(Station& station, PlanHost& host)
    : check4(new CheckBox("Check4", "예정작업")),
      OPT(new OptionGroup("OPT", {"주문서 예정", "관수주문서예정", "출하 단독 예정"})), m_station(station),
      m_host(host), m_panel(new PlanPanel(station, host, *OPT)) {
    set_bold(check4);
    Across({check4, OPT}, 8).fill(this, 0);
    OPT->option(plan_source::government_order)->hide();
    OPT->set_value(plan_source::alone);
    m_panel->setParent(this); // Until it is placed.
    m_panel->hide();
    if (!station.settings.may_enter_plans())
        hide();
    station.settings_read.on(this, [this] { setVisible(m_station.settings.may_enter_plans()); });

    check4->switched.on(this, [this] { is_on() ? switch_on() : switch_off(); });
    OPT->chosen.on(this, [this] {
        for (TextBox* box : {m_panel->boxes.mix_code, m_panel->boxes.mix})
            box->setEnabled(OPT->value() != plan_source::order);
    });
    m_panel->finished.on(this, [this] {
        check4->setChecked(false);
        switch_off();
    });
}

void PlanWork::float_panel(QWidget* form, QWidget* plan_grid) {
    // The panel shares the grid's place instead of lying on top of it: nothing else moves, and the last plans, among
    // them the one just stored, can still be scrolled into sight.
    auto* place = new QWidget(form);
    delete plan_grid->parentWidget()->layout()->replaceWidget(plan_grid, place);
    Down({grow(plan_grid), m_panel}, 3).fill(place, 0);
    m_panel->hide();

    // Shift+Tab in the plan number leads to the plan source and the switch.
    QWidget* previous = OPT->option(plan_source::alone);
    for (QWidget* control : m_panel->findChildren<QWidget*>())
        if (control->focusPolicy() != Qt::NoFocus) {
            setTabOrder(previous, control);
            previous = control;
        }
}

void PlanWork::float_order_panel(QWidget* form, QWidget* plan_grid) {
    auto* orders = new OrderPanel(m_station, *m_panel);
    new Overlay(orders, form, plan_grid, [](QRect grid) { return grid.adjusted(grid.width() / 3, 0, 0, 0); });
    orders->hide();
}

void PlanWork::switch_on() {
    // The number that the panel proposes may be stale then, but a save takes its own from the server.
    m_station.user.attempt([this] { m_station.chul_yejung.requery(); });
    m_station.zarvo->focus_plans();
    m_host.show_plan_message("예정 작업이 끝나면 예정작업을 다시눌러 주세요.(체크없어짐)");
    m_host.plan_work_switched(true);
    m_panel->start();
}

void PlanWork::switch_off() {
    m_station.zarvo->focus_plans(); // First, or Qt would hand the focus to whatever follows the panel.
    m_panel->hide();
    m_host.plan_work_switched(false);
    m_station.zarvo->focus_plans();
    m_host.show_plan_message("예정 작업이 끝났습니다.");
}

} // namespace remicon
