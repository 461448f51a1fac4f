/*
 * Fills one truck's day row into boxes and writes the edited values back. init takes the truck
 * number from the host's box and remembers it; save looks the row up by that remembered number, so
 * the number itself can be edited. The two kinds share the layout and differ in which boxes are
 * open and which fields are stored. Both buttons end in finish, which hides the panel and raises
 * the event.
 */
#include "vehicles/ui/day_row_panel.h"

#include "platform/forms/layout.h"
#include "platform/forms/messages.h"
#include "vehicles/ui/truck_screens.h"

namespace remicon {

using namespace car_work;

DayRowPanel::DayRowPanel(Station& station, Kind kind, const TextBox* text100)
    : m_station(station), m_kind(kind), m_text100(text100) {
    setObjectName(kind == car_edit ? "car_edit1" : "car_status1");
    setAutoFillBackground(true);
    for (TextBox* box : {m_truck, m_driver, m_order, m_total, m_real, m_credited}) {
        if (kind == car_status && box != m_order)
            box->shown_only();
        box->wide(84)->clear();
    }
    auto* note = new Label("note", "※ 실재 탕수 및 가탕수를 조정하시면\n일계및 월계가 자동 조절 됨니다.");
    auto* save = new Button("save", "수정저장");
    auto* cancel = new Button("cancel", "취 소");
    const Columns boxes{{"차번호", m_truck}, {"이  름", m_driver}, {"순  번", m_order},
                        {"일  계", m_total}, {"실 재", m_real},    {"가 탕", m_credited}};
    Item(framed({},
                Down{Across({boxes, framed("상  태", m_status)}, 14), note, Across{stretch(), save, cancel}, stretch()},
                12))
        .fill(this, 0);
    note->setHidden(kind == car_status);
    resize(320, kind == car_edit ? 260 : 220);
    hide();

    save->pushed.on(this, [this] { this->save(); });
    cancel->pushed.on(this, [this] { finish(); });
}

// Has to run each time the panel is shown, since the boxes are filled nowhere else. With an empty
// host box it returns early and leaves the boxes as they were.
void DayRowPanel::init() {
    m_edited_truck = m_text100->string().trimmed();
    if (m_edited_truck.isEmpty())
        return;
    const std::optional<Row> found = day_row(m_station, m_station.yydate, m_edited_truck);
    // Without a row the boxes are emptied, or a save could store the last truck's figures under this one.
    const Row row = found.value_or(Row(table().structure));
    m_truck->set_string(m_kind == car_status && found ? row[carno] : m_edited_truck);
    m_driver->set_string(row[drivername]);
    m_order->set_number(row[standbyorder]);
    // The tens of the status code give a position from 0 to 4, and the option group counts from 1.
    // A code of 20 gives position 2 and option 3, and save takes the 1 off again.
    m_status->set_value(std::clamp(leading_number(row[carstatus]) / 10, 0, 4) + 1);
    if (m_kind == car_edit) {
        m_total->set_number(row[daytotal]);
        m_real->set_number(row[dayreal]);
        m_credited->set_number(row[dayadjust]);
    }
    if (!found)
        tell(this, not_at_work, "확인");
    focus(m_kind == car_edit ? m_truck : m_order);
}

void DayRowPanel::save() {
    const auto set_state = [this](Row& row) {
        row.set(standbyorder, m_order->whole()).set(carstatus, truck_status::code(m_status->value() - 1));
    };
    const auto set_all = [&](Row& row) {
        set_state(row);
        row.set(carno, m_truck->string().trimmed()).set(drivername, m_driver->string().trimmed());
        row.set(dayreal, m_real->whole()).set(dayadjust, m_credited->whole());
    };
    // A refused check returns with the panel still open, so the input can be corrected.
    if (m_kind == car_edit && (!require_truck_and_driver(this, m_truck->string(), m_driver->string()) ||
                               !number_is_free(m_truck->string().trimmed())))
        return;
    tell_saved(this, m_kind == car_edit ? edit_day_row(m_station, m_edited_truck, set_all)
                                        : change_day_row(m_station, m_truck->string(), set_state));
    finish();
}

bool DayRowPanel::number_is_free(const QString& number) {
    // A truck has one row a day, so the number of another truck that is at work already would collide with its row.
    const std::optional<Row> own = day_row(m_station, m_station.yydate, m_edited_truck);
    // The number is free if the truck has no row of its own today, keeps its number, or takes one
    // that has no row today.
    if (!own || (*own)[carno].trimmed() == number || !has_day_row(m_station, m_station.yydate, number))
        return true;
    tell(this, number + " 차량은 금일 이미 출근 등록되어 있습니다.", "확인", Icon::Stop);
    return false;
}

void DayRowPanel::finish() {
    hide();
    finished.raise();
}

} // namespace remicon
