/*
 * Takes one production order box by box and queues it. Opening sets the title, whose first
 * character is the unit's digit, and enters the truck box, which empties the others. Leaving a box
 * looks up what was typed and fills the boxes that depend on it, so the order truck, plan, mix,
 * mortar, quantities matters. Registering picks the unit from the confirmation box, runs through
 * the refusals, writes the row to the queue, closes the panel and then dispatches. The plan itself
 * is not held: the steps that need it find it again by the number in the combo box.
 */
#include "console/ui/order_entry_panel.h"

#include "console/panel_order.h"
#include "console/ui/entry_row.h"
#include "masterdata/ui/pickers.h"
#include "plans/plan_rules.h"
#include "plantlink/plan_slot.h"
#include "plantlink/queue_moves.h"
#include "platform/forms/layout.h"
#include "platform/forms/look.h"
#include "platform/forms/messages.h"
#include "platform/text/codepage.h"
#include "schema/sales.h"
#include "vehicles/ui/site_list.h"
#include "vehicles/ui/vehicle_form.h"

#include <QAbstractItemView>

namespace remicon {

using vrel140::D14_CODE, vrel140::D14_NAME;

OrderEntryPanel::OrderEntryPanel(Station& station, Dispatch& dispatch, VehiclePanel& vehicles)
    : m_station(station), m_dispatch(dispatch), m_vehicles(vehicles) {
    setObjectName("chul_input1");
    // Has to come before clear(), which copies the unit's digit from the title into the
    // confirmation box.
    m_title->set_string("1호기 생산지시");
    lay_out();
    connect_boxes();
    connect_prompts();
    clear();
}

void OrderEntryPanel::lay_out() {
    set_bold(m_title);
    m_plan->setMaxVisibleItems(10);
    m_plan->setFixedWidth(56);
    m_plan->view()->setMinimumWidth(440);
    m_mortar_ratio->setFixedWidth(50);
    Item(framed(
             {},
             Down{Across{m_title, labelled("지시번호", m_slot), stretch()},
                  Across{captioned("차No", m_truck), captioned("이름", m_driver), captioned("No", m_plan),
                         grow(captioned("거래처", m_customer)), grow(captioned("현장", m_site))},
                  Across{
                      framed("송  장", Across{captioned("S.No", m_mix_code), captioned("규격", m_mix_name)}),
                      framed("생  산", Across{captioned("S.No", m_batched_code), captioned("규격", m_batched_name)}),
                      framed("몰탈추가", Across{captioned("비율", m_mortar_ratio), captioned("S.No", m_mortar_code),
                                                captioned("규격", m_mortar_name), captioned("㎥", m_mortar_quantity)})},
                  Across{labelled("생산", m_production), labelled("인쇄", m_print), labelled("시간", m_time),
                         m_volume_support, m_truck_support, labelled("확인", m_confirmation), stretch(), m_register,
                         m_cancel}},
             8))
        .fill(this, 0);
}

void OrderEntryPanel::connect_boxes() {
    // Coming back to the truck box starts the entry afresh: the boxes filled so far are emptied.
    // An edit stays an edit, as m_edited is left alone.
    m_truck->entered.on(this, [this] { clear(); });
    m_truck->left.on(this, [this] { look_up_truck(); });
    m_plan->entered.on(this, [this] { list_plans(); });
    m_plan->left.on(this, [this] { take_plan(); });
    m_batched_code->left.on(this, [this] { look_up_mix(); });
    m_batched_code->key_pressed.on(this, [this](KeyPress& press) {
        // Plus without Shift is the key of the number pad. The box has not been left at this
        // point, so its mix is looked up here before the order is read from the boxes.
        if (!press.modifiers.testFlag(Qt::ShiftModifier) && press.take(Qt::Key_Plus)) {
            look_up_mix();
            register_order();
        }
    });
    m_mortar_ratio->left.on(this, [this] { look_up_mortar(); });
    m_production->entered.on(this, [this] { propose_production(); });
    // The ticket shows concrete and mortar together: 5.50 produced with 0.50 mortar prints 6.00.
    // Entering the box again replaces a figure typed by hand.
    m_print->entered.on(this, [this] { m_print->set_number(m_production->number() + m_mortar_quantity->number()); });
    m_time->entered.on(this, [this] { m_time->set_string(m_time->string().isEmpty() ? "-" : m_time->string()); });
    m_confirmation->key_pressed.on(this, [this](KeyPress& press) {
        if (press.take(Qt::Key_Delete))
            m_cancel->click();
    });
    m_register->entered.on(this,
                           [this] { m_confirmation->string() == "0" ? focus(m_truck) : say("등록 하시게습니까?"); });
    m_register->pushed.on(this, [this] { register_order(); });
    m_cancel->pushed.on(this, [this] {
        clear();
        leave_panel("등록작업 취소");
    });
}

void OrderEntryPanel::connect_prompts() {
    // The digit is read when the box is entered and not when the prompt is connected, so the text
    // follows the unit in the title.
    const auto prompt = [this](Event<>& entered, const QString& text, bool for_the_unit = false) {
        entered.on(this, [=, this] { say(for_the_unit ? unit_digit() + text : text); });
    };
    prompt(m_truck->entered, "1 호기 차번호(뒤에서 두자리 이상)를 입력하세요. -- 『공백』이면 차량예정에서 가져옴 --");
    prompt(m_plan->entered, "호기『예정번호』를 선택 하세요. ", true);
    prompt(m_batched_code->entered, "호기 생산 규격번호를 입력하세요.  『 등록: 우측+ 』", true);
    prompt(m_mortar_ratio->entered, mortar_hint);
    prompt(m_mortar_quantity->entered, "몰탈량을 입력하세요.");
    prompt(m_production->entered, "호기『몰탈추가(F4)』, 생산량을 입력하세요. (잔량까지만 출하됨)  ", true);
    prompt(m_print->entered, "호기 송장에 인쇄할량을 입력하세요.", true);
    prompt(m_time->entered, "1 호기 시간을 입력하세요. (『-』는 자동)");
    m_confirmation->entered.on(this, [this] {
        say("『0』수정 『" + unit_digit() + "』확인 " + (has_mortar() ? "『3』몰탈추가" : "") + "  『 』취소 ");
    });
}

void OrderEntryPanel::open_new(int unit) {
    m_edited.reset();
    m_slot->set_blank();
    open(unit, "생산지시");
}

// The boxes are not filled from the order; the operator types it anew. The slot number is for
// display, while the unit and the id decide what registering rewrites.
void OrderEntryPanel::open_edit(Unit& unit, OrderId order) {
    m_edited = {&unit, order};
    m_slot->set_number(Position::of(unit.number, unit.queue.slot_of(order)).number);
    open(unit.number, "수정지시");
}

void OrderEntryPanel::open(int unit, const QString& kind) {
    m_title->set_string(QString::number(unit) + "호기 " + kind);
    show();
    focus(m_truck);
}

void OrderEntryPanel::say(const QString& text) {
    m_station.zarvo->show_message(text);
}

// Looked up afresh at each call, so a caller sees the plan's present figures, or nothing once the
// plan is gone.
std::optional<Row> OrderEntryPanel::plan() const {
    return m_station.chul_yejung.find(equals(yejung::CODE, plan_number()));
}

void OrderEntryPanel::clear() {
    for (TextBox* box : {m_truck, m_driver, m_customer, m_site, m_mix_code, m_mix_name, m_batched_code, m_batched_name,
                         m_mortar_code, m_mortar_name, m_mortar_quantity})
        box->set_blank();
    m_plan->setCurrentIndex(-1);
    // An index that is already -1 would leave typed text standing, and plan_number() would go on
    // reading it.
    m_plan->clearEditText();
    m_mortar_ratio->setCurrentIndex(0);
    m_production->set_number(truck_load);
    m_print->set_number(truck_load);
    m_time->set_string("-");
    m_confirmation->set_string(unit_digit());
    show_support_boxes(false);
}

// The ticks are dropped whether the boxes are shown or hidden, so one given for an earlier truck
// does not carry over. Being visible is also what makes refusal() ask for a tick.
void OrderEntryPanel::show_support_boxes(bool shown) {
    for (CheckBox* box : {m_volume_support, m_truck_support}) {
        box->setChecked(false);
        box->setVisible(shown);
    }
}

// One match on the ending is taken at once: 34 finds 1234 if no other number ends so. Four
// characters without a match are taken as the number itself, with no driver. An empty box, a short
// text without a match or several matches open the vehicle form; closing it without a choice
// leaves the truck and driver blank.
void OrderEntryPanel::look_up_truck() {
    const QString typed = m_truck->string().trimmed();
    const Rows matches = typed.isEmpty() ? Rows() : m_station.im_car.select(ends_with(car::CNO, typed));
    Row vehicle = m_station.im_car.blank_row();
    if (matches.size() == 1) {
        vehicle = matches.front();
    } else if (matches.empty() && typed.size() == 4) {
        vehicle.set(car::CNO, typed);
    } else {
        if (!matches.empty())
            m_station.im_car.locate_key(m_station.im_car.key_of(matches.front()));
        vehicle = pick_vehicle(m_station, this, {.LOOK_CODE = typed}).value_or(vehicle);
    }
    m_truck->set_string(vehicle[car::CNO]);
    m_driver->set_string(vehicle[car::NAME]);
    show_support_boxes(vehicle[car::REM].trimmed().toUpper() == "Y");

    // A truck with a row in the daily trips takes its driver from there, in place of the one in
    // the vehicle table, and the entry goes on at the plan once the site list closes.
    if (const std::optional<Row> trips = m_station.c_차량일운행.find(equals(car::CNO, vehicle[car::CNO]))) {
        m_driver->set_string((*trips)[car::NAME]);
        m_vehicles.show_vehicle(vehicle[car::CNO]);
        SiteList(m_station, this, *trips).run();
        focus(m_plan);
    }
}

void OrderEntryPanel::list_plans() {
    const QString typed = m_plan->currentText();
    // Rebuilt at each entry so that the list shows the plans of this moment. The text is then
    // found again by exact match; if no item has it, no plan is chosen.
    m_plan->clear();
    for (const Row& each : m_station.chul_yejung.rows())
        m_plan->addItem(plan_list_item(each));
    m_plan->setCurrentIndex(m_plan->findText(typed));
}

void OrderEntryPanel::take_plan() {
    using namespace yejung;
    const std::optional<Row> found = plan();
    // Without a plan the blank row empties the boxes that an earlier choice filled, and the
    // production falls back to a truck load.
    const Row row = found.value_or(m_station.chul_yejung.blank_row());
    // Scrolls the long item back to its start, where the plan number stands.
    m_plan->lineEdit()->home(false);
    m_customer->set_string(row[SAHO]);
    m_site->set_string(row[HYUN]);
    m_mix_code->set_string(row[BCODE]);
    m_mix_name->set_string(Queue::mix_with_admixture(row));
    // The batched mix starts as the plan's mix. The operator may change it afterwards, while the
    // ticket's mix above keeps the plan's.
    m_batched_code->set_string(row[BCODE]);
    m_batched_name->set_string(row[BHAP]);
    m_production->set_number(found ? panel_load(row) : truck_load);
    m_print->set_number(m_production->number());
    if (m_production->number().is_zero())
        tell(this, "잔량을 확인해주세요 (" + pad_left(row[JAN].text(2), 6) + " )", "확인", Icon::Stop);
}

void OrderEntryPanel::look_up_mix() {
    const QString typed = m_batched_code->string(); // The mask puts a dash into it that the stored code may lack.
    std::optional<Row> mix = m_station.im_baehap.find(
        [&](const Row& row) { return row[D14_CODE].remove(u'-') == QString(typed).remove(u'-'); });
    if (!mix)
        mix = pick_code(m_station, this, CodeTable::Mixes, {.LOOK_CODE = QString(typed).remove(u'-').trimmed()});
    // Closing the form without a choice puts the plan's own mix back, so an unknown code does not
    // stay in the box.
    m_batched_code->set_string(mix ? (*mix)[D14_CODE] : m_mix_code->string());
    m_batched_name->set_string(mix ? (*mix)[D14_NAME] : m_mix_name->string());
}

void OrderEntryPanel::look_up_mortar() {
    const QString ratio = m_mortar_ratio->currentText().trimmed();
    if (ratio == "0")
        return;
    const Rows found = m_station.im_baehap.select(contains(D14_NAME, "1:" + ratio));
    // A ratio of 3 searches the names for 1:3, and a single hit is taken without asking. The list
    // opens for 9, for an empty ratio and for no hit or several; with several it starts at the
    // first of them.
    const std::optional<Row> mix =
        found.size() == 1 && ratio != "9" && !ratio.isEmpty()
            ? found.front()
            : pick_code(m_station, this, CodeTable::Mixes,
                        {.LOOK_CODE = found.size() > 1 ? found.front()[D14_CODE] : QString()});
    // Without a choice the code and the name are emptied, so those of an earlier ratio do not
    // stay.
    m_mortar_code->set_string(mix ? (*mix)[D14_CODE] : QString());
    m_mortar_name->set_string(mix ? (*mix)[D14_NAME] : QString());
    focus(m_mortar_quantity);
}

void OrderEntryPanel::propose_production() {
    const std::optional<Row> found = plan();
    if (found) {
        m_print->set_number(panel_load(*found));
    } else {
        say(" 예정번호 확인 못헀음니다. ");
        // Paints the message at once, before the two-second delay begins.
        window()->repaint();
        m_station.clock.delay_time(std::chrono::seconds(2));
    }
    // The mortar takes its share of the load: a load of 6.00 with 0.50 mortar leaves 5.50 to
    // produce. Entering the print box adds the two up to 6.00 again.
    m_production->set_number((found ? panel_load(*found) : truck_load) - m_mortar_quantity->number());
}

QString OrderEntryPanel::refusal() {
    if (const std::optional<Row> found = plan())
        if (const QString why = delivery_refusal(m_station, *found); !why.isEmpty())
            return why;
    if (m_volume_support->isVisible() && !m_volume_support->isChecked() && !m_truck_support->isChecked())
        return "출하 지원구분 체크해주세요";
    // The box accepts up to 99.99 but the order's field holds less. A quantity of 10.50 is turned
    // into a message here, before order() writes it to that field.
    if (has_mortar() && failure_of([this] { ch_ip::mollube.fit(m_mortar_quantity->value()); }))
        return "몰탈량은 9.99 ㎥까지 입력할 수 있습니다.";
    return {};
}

Row OrderEntryPanel::order() const {
    using namespace ch_ip;
    // The structure of the first unit's file serves for orders to either unit.
    Row row(file(1).structure);
    row.set(cno, m_truck->string())
        .set(name, m_driver->string())
        .set(saho, m_customer->string())
        .set(hyun, m_site->string());
    row.set(code, plan_number()).set(bcode, m_mix_code->string()).set(type, m_mix_name->string());
    row.set(t_bcode, m_batched_code->string()).set(t_type, m_batched_name->string()).set(bno, m_confirmation->string());
    row.set(lube, m_production->number()).set(s_lube, m_print->number()).set(ch_ip::time, m_time->string());
    row.set(moltal, m_mortar_ratio->currentText());
    // With ratio 0 the mortar fields stay as the new row has them, whatever the boxes still show.
    if (has_mortar())
        row.set(m_bcode, m_mortar_code->string())
            .set(m_bhap, m_mortar_name->string())
            .set(mollube, m_mortar_quantity->number());
    return row;
}

void OrderEntryPanel::register_order() {
    if (m_confirmation->string().isEmpty()) // The prompt offers the blank as "cancel".
        return m_cancel->click();
    // The confirmation digit decides the unit; the title supplied it merely as a default.
    Unit& unit = m_dispatch.unit(m_confirmation->whole() % 2 == 1 ? 1 : 2);
    // The checks run from the plan to the boxes to the unit's queue, and the first reason found is
    // the one shown. A refusal leaves the panel open with its entries.
    QString why = Dispatch::plan_refusal(plan_number());
    if (why.isEmpty())
        why = refusal();
    if (why.isEmpty())
        why = Dispatch::refusal(unit, m_print->number(), m_production->number(), m_mortar_quantity->number());
    // An order id belongs to the queue of its own unit, so an edit cannot be written to the other
    // one.
    if (why.isEmpty() && m_edited && m_edited->first != &unit)
        why = "수정할 때에는 호기를 바꿀 수 없습니다.";
    if (!why.isEmpty())
        return tell(this, why);

    const Row entered = order();
    const std::optional<OrderId> id =
        m_dispatch.write_order(unit, entered, m_edited ? std::optional(m_edited->second) : std::nullopt);
    // Nothing was written. The panel stays open and m_edited stays set, so registering again
    // repeats the same attempt.
    if (!id)
        return;
    if (const std::optional<OrderId> mortar = unit.queue.mortar_of(*id))
        unit.queue.update(*mortar, [&](Row& slot) { slot.copy(entered, {ch_ip::bno}); });
    // Worked out from the id after the write, since a new order has no slot before it.
    m_slot->set_number(Position::of(unit.number, unit.queue.slot_of(*id)).number);
    // Closing comes first, so its empty message cannot wipe out one that the dispatch shows. The
    // unit and the id are locals and survive the reset of m_edited.
    leave_panel({});
    dispatch_panel_order(m_station, m_dispatch, unit, *id);
}

// The common way out for registering and cancelling. Forgetting the edited order here keeps a
// later registration from rewriting it.
void OrderEntryPanel::leave_panel(const QString& message) {
    m_edited.reset();
    show_support_boxes(false);
    hide();
    m_station.zarvo->focus_plans();
    say(message);
}

} // namespace remicon
