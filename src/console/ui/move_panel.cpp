/*
 * Moves, deletes or hands on for editing one queued order, picked by its position. open_for()
 * turns the position into a unit and an order id, and the buttons then run _exe() by name on that
 * pair. Each action ends by hiding the panel, even a refused one. An edit is not done here but
 * raised as edit_wanted.
 */
#include "console/ui/move_panel.h"

#include "platform/forms/layout.h"
#include "platform/forms/messages.h"

namespace remicon {
namespace {

constexpr char bad_position[] = "위치는 1번부터 20번까지입니다.";

QStringList positions() {
    QStringList items;
    // Two places for each number, because move() reads the target back from the first two
    // characters.
    for (Position each{1}; each.is_valid(); ++each.number)
        items << in_places(each.number, 2);
    return items;
}

void route_arrows(Event<KeyPress&>& keys, QWidget* forward, QWidget* back) {
    keys.on(forward, [=](KeyPress& press) {
        if (press.take(Qt::Key_Right) || press.take(Qt::Key_Down))
            focus(forward);
        else if (press.take(Qt::Key_Left) || press.take(Qt::Key_Up))
            focus(back);
    });
}

} // namespace

MovePanel::MovePanel(Station& station, Dispatch& dispatch)
    : m_station(station), m_dispatch(dispatch), m_target(new Combo("Combo1", positions(), "99")) {
    setObjectName("b_change1");
    const auto button = [this](const QString& name, const QString& caption) {
        auto* made = new Button(name, caption);
        made->pushed.on(this, [=, this] { _exe(name); });
        return made;
    };
    Button *move = button("_command1", "옮기기"), *remove = button("_command2", "삭제");
    Item(
        framed({}, Across{m_source, m_target, new Label("Text3", "으로"), move, remove, button("_command3", "취  소")}))
        .fill(this, 0);
    m_source->set_string("0번을");
    m_target->setFixedWidth(56);
    m_target->entered.on(this, [this] { show(); });
    // The arrows form a ring: forward from the target box is the move button, back is the delete
    // button.
    route_arrows(m_target->key_pressed, move, remove);
    route_arrows(remove->key_pressed, m_target, move);
}

void MovePanel::open_for(Position source) {
    m_source->set_string(QString::number(source.number) + "번을");
    m_unit = source.is_valid() ? &m_dispatch.unit(source.unit()) : nullptr;
    if (!m_unit)
        return void(refuse(bad_position));
    // The id is kept and not the slot, so the buttons still act on this order if the queue shifts
    // while the panel is open.
    m_order = m_unit->queue.id_at(source.slot());
    show();
    focus(m_target);
}

void MovePanel::_exe(const QString& button) {
    if (button != "_command3" && !m_unit)
        refuse(bad_position);
    else if (button == "_command1")
        move();
    else if (button == "_command2" && confirm("삭제"))
        m_unit->queue.remove({m_order});
    // The question is asked while the panel still shows, but the event is raised after hide(), so
    // the focus that the host sets comes last.
    const bool editing = button == "_command4" && m_unit && confirm("수정");
    m_station.zarvo->focus_plans();
    hide();
    if (editing)
        edit_wanted.raise(*m_unit, m_order);
}

void MovePanel::move() {
    const Position target{leading_number(m_target->currentText().left(2))};
    refuse(target.is_valid() ? move_order(m_unit->queue, m_order, m_dispatch.unit(target.unit()).queue, target)
                             : bad_position);
}

bool MovePanel::confirm(const QString& verb) {
    // Slot 0 means that the order has left the queue. This is tested before the question and again
    // after it, since the order may go into production while the question is open.
    const auto has_left = [this] {
        return refuse(m_unit->queue.slot_of(m_order) == 0 ? "생산지시가 이미 대기열에서 빠졌습니다." : "");
    };
    return !has_left() &&
           ask(this,
               m_unit->title() + in_places(m_unit->queue.slot_of(m_order), 2) + " 번 생산 자료를 " + verb + "합니까?",
               "생산입력 자료 " + verb, Icon::Stop) &&
           !has_left();
}

bool MovePanel::refuse(const QString& why) {
    if (!why.isEmpty())
        tell(this, why, "확인", Icon::Stop);
    return !why.isEmpty();
}

} // namespace remicon
