/*
 * Renumbers a plan in two steps: start() remembers the current plan and shows the box, and leaving
 * the box runs finish(), which stores the number.
 */
#include "console/ui/renumber_box.h"

#include "console/renumber.h"
#include "platform/forms/messages.h"

namespace remicon {

RenumberBox::RenumberBox(Station& station, Dispatch& dispatch)
    : TextBox("text18", yejung::CODE, "99"), m_station(station), m_dispatch(dispatch) {
    setToolTip("새 예정 번호");
    left.on(this, [this] { finish(); });
}

void RenumberBox::start() {
    m_plan = m_station.chul_yejung.current();
    if (!m_plan)
        return;
    set_number((*m_plan)[yejung::CODE]);
    show();
    focus(this);
}

void RenumberBox::finish() {
    // Emptied first, because moving the focus and hiding the box can bring finish() back; that
    // second call finds no plan and stops.
    const std::optional<Row> plan = std::exchange(m_plan, {});
    m_station.zarvo->focus_plans();
    hide();
    if (!plan || whole() == (*plan)[yejung::CODE])
        return;
    if (const QString refusal = renumber_plan(m_station, m_dispatch, *plan, whole()); !refusal.isEmpty())
        return tell(this, refusal, "확인", Icon::Stop);
    m_station.chul_yejung.locate(equals(yejung::CODE, whole()));
    renumbered.raise();
}

} // namespace remicon
