/*
 * Runs the row of boxes in which one unit's order is put together. A plan chosen in the grid, a
 * plan number typed here or a queued order taken back for editing fills the row; m_plan keeps the
 * plan it was filled from, and m_edited the order being changed. When the plans are read again,
 * those two decide whether the row may be refilled. Enter in the time box checks the row, asks the
 * dispatcher, hands the order to the dispatch and ends the edit.
 */
#include "console/ui/entry_row.h"

#include "masterdata/ui/pickers.h"
#include "plans/plan_rules.h"
#include "platform/forms/layout.h"
#include "platform/forms/look.h"
#include "platform/forms/messages.h"
#include "platform/text/codepage.h"
#include "schema/sales.h"
#include "vehicles/ui/vehicle_form.h"

namespace remicon {
namespace {

/// Whether `now`, the plan as it is, is still what a row that took `taken` shows, but for the quantities, which follow
/// only a choice in the grid.
bool still_shown(const Row& taken, const std::optional<Row>& now) {
    // Called only after `now &&` below has held, so an empty `now` is never dereferenced.
    const auto same = [&](const Field& field) { return now->value(field) == taken.value(field); };
    return now && std::ranges::all_of(Fields{yejung::BCODE, yejung::BHAP, yejung::SAHO, yejung::HYUN}, same);
}

/// A control's name in the row of unit 1 or of unit 2.
QString named(const Unit& unit, const char* kind, int first, int second) {
    // With kind "Text", first 8 and second 17, unit 1 gets "Text8" and unit 2 gets "Text17".
    return kind + QString::number(unit.number == 1 ? first : second);
}

TextBox* box(const Unit& unit, int first, int second, const Field& field, int width, const Mask& mask = {}) {
    // Unit 2's boxes are white when idle, except the mortar quantity, the pair 39 and 42, which is
    // light cyan in both rows.
    const QColor idle = unit.number == 1 || first == 39 ? colours::light_cyan : colours::white;
    return (new TextBox(named(unit, "Text", first, second), field, mask))->wide(width)->coloured(colours::cyan, idle);
}

/// Wider than a slot's, so that a slip of the finger is refused with a message and not cut to a plausible load.
constexpr Amount typed_quantity{"quantity", 7, 2};

} // namespace

EntryRow::EntryRow(Station& station, Dispatch& dispatch, Unit& unit)
    : plan_number(box(unit, 8, 17, ch_ip::code, entry_width::plan)),
      mix_code(box(unit, 16, 25, ch_ip::bcode, entry_width::mix_code, unit.number == 1 ? "9999" : "")),
      mix_name(box(unit, 19, 26, ch_ip::type, entry_width::mix)),
      print_quantity(box(unit, 20, 28, typed_quantity, entry_width::quantity)),
      production_quantity(box(unit, 21, 29, typed_quantity, entry_width::quantity)),
      truck(box(unit, 22, 30, ch_ip::cno, entry_width::truck)),
      driver(box(unit, 35, 36, ch_ip::name, entry_width::truck + entry_width::time)),
      load_time(box(unit, 23, 31, Text{"time", 5}, entry_width::time, "XXXXX")),
      site(box(unit, 24, 32, ch_ip::hyun, 120)->stretching()->whole_text()), m_station(station), m_dispatch(dispatch),
      m_unit(unit), m_mortar_ratio(new Combo(named(unit, "Combo", 1, 2), {"0", "1", "2", "3", "4", "5", "9"}, "9")),
      m_mortar_code(box(unit, 37, 40, ch_ip::m_bcode, entry_width::mix_code)),
      m_mortar_name(box(unit, 38, 41, ch_ip::m_bhap, entry_width::mix)),
      m_mortar_quantity(box(unit, 39, 42, ch_ip::mollube, entry_width::quantity, "9.99")),
      m_mortar_kind(box(unit, 43, 44, ch_ip::moltal, 20)) {
    setObjectName("entry_row" + QString::number(unit.number));
    if (unit.number == 1) {
        mix_name->shown_only();
        driver->shown_only();
        // Only shown, yet it must still take the focus, because Enter in this box leads back to
        // the plan number.
        site->shown_only()->setFocusPolicy(Qt::StrongFocus);
        m_mortar_code->coloured(colours::white, colours::white)->display();
        m_mortar_name->coloured(colours::white, colours::white)->display();
    }
    // Set before connect_boxes(), so choosing the default cannot start a mortar look-up. Both
    // defaults must be in the combo's list, or findText() gives -1 and nothing is selected.
    m_mortar_ratio->setCurrentIndex(m_mortar_ratio->findText(unit.number == 1 ? "5" : "3"));
    m_mortar_ratio->setFixedWidth(entry_width::quantity);
    lay_out();
    connect_boxes();
    reset();
}

void EntryRow::lay_out() {
    // Stacks a caption over its box. The box also gets the caption as its accessible name, even
    // where the label is hidden.
    const auto under = [&](const char* caption, int first, int second, TextBox* control, bool shown = true) {
        auto* label = new Label(named(m_unit, "Label", first, second), caption);
        label->setAlignment(Qt::AlignCenter);
        control->setAccessibleName(caption);
        if (!shown) { // Its box stays in line with the others.
            QSizePolicy policy = label->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            label->setSizePolicy(policy);
            label->hide();
        }
        return Down({label, control}, 1);
    };
    auto* mortar = new Label(named(m_unit, "Label", 36, 37), "몰탈");
    // As wide as the margin and the plan box together, so that the mortar code stands under the
    // mix code.
    mortar->setFixedWidth(entry_width::margin + entry_width::plan);
    mortar->setAlignment(Qt::AlignCenter);
    m_buttons->setSpacing(4);
    // The stretch goes in first, so buttons added after it stand at the right end.
    m_buttons->addStretch();
    Down({Across({gap(entry_width::margin), under("예", 26, 41, plan_number), under("SNO", 27, 42, mix_code),
                  under("규격", 28, 43, mix_name), under("인쇄", 30, 44, print_quantity),
                  under("생산", 31, 45, production_quantity), under("차번", 32, 46, truck),
                  under("시간", 33, 47, load_time, false), grow(under("현장명", 34, 48, site))},
                 0),
          Across({mortar, m_mortar_code, m_mortar_name, m_mortar_ratio, m_mortar_quantity, driver, m_mortar_kind,
                  grow(m_buttons)},
                 0)},
         3)
        .fill(this, 0);
    // Hidden, but still in use: edit() loads it from the slot, and order() writes it back.
    m_mortar_kind->hide();
}

void EntryRow::connect_boxes() {
    const auto on_enter = [this](TextBox* control, const std::function<void()>& action) {
        control->key_pressed.on(this, [action](KeyPress& press) {
            if (press.take(Qt::Key_Return))
                action();
        });
    };
    // Leaving the box is what triggers the look-up, so a focus change made by code counts too.
    // edit() has to order its steps around this.
    plan_number->left.on(this, [this] { take_typed_plan(); });
    // The driver belongs to the truck, so one click empties both for the next entry.
    truck->clicked.on(this, [this] {
        truck->set_blank();
        driver->set_blank();
    });
    truck->double_clicked.on(this, [this] { 차번호찾기({}); });
    // Text without a leading number other than zero starts no search and stays as typed.
    truck->left.on(this, [this] {
        if (!Decimal::leading(truck->string()).is_zero())
            차번호찾기(truck->string());
    });
    on_enter(load_time, [this] { confirm(); });
    on_enter(site, [this] { focus(plan_number); });
    on_enter(m_mortar_quantity, [this] { take_mortar_off(); });
    m_mortar_ratio->chosen.on(this, [this] { look_up_mortar(); });
    // Each change of the plans view reaches the row here, so it does not go on showing a plan that
    // has been altered or removed.
    m_station.chul_yejung.changed.on(this, [this] { follow_plan(); });
    m_mortar_ratio->entered.on(this, [this] { m_dispatch.say(m_unit, mortar_hint); });
}

void EntryRow::take_plan(const Row& plan) {
    // A choice in the grid gives up the edit. Were m_edited still set, confirm() would pass the
    // new load on as a change to the old order.
    end_edit();
    if (is_finished(plan)) {
        clear_order();
        m_plan.reset();
        for (TextBox* proposal : {plan_number, print_quantity, production_quantity})
            proposal->set_empty(); // Not even a 0: nothing is proposed.
    } else {
        // The proposal takes into account what already waits in the queues under this plan number.
        fill(plan, propose_for_chosen(plan, m_dispatch.waiting_for(plan[yejung::CODE])));
    }
}

// Unlike take_plan(), this does not end an edit, so an order being changed can be given another
// plan number.
void EntryRow::take_typed_plan() {
    View& plans = m_station.chul_yejung;
    // locate() moves the view to the plan it finds, which is why current() can be read straight
    // after it.
    if (plans.locate(equals(yejung::CODE, plan_number->whole())))
        return fill(*plans.current(), propose_for_typed(*plans.current(), m_unit.number));
    reset();
    m_dispatch.say(m_unit, "해당예정번호가 없습니다");
    m_station.zarvo->focus_plans();
}

void EntryRow::fill(const Row& plan, const Proposal& proposal) {
    // Blanks what a plan does not supply, such as the load time and the mortar boxes. Truck and
    // driver stay, so a truck entered first survives the choice of a plan.
    clear_order();
    plan_number->set_number(plan[yejung::CODE]);
    mix_code->set_string(plan[yejung::BCODE]);
    mix_name->set_string(plan[yejung::BHAP]);
    print_quantity->set_number(proposal.print);
    production_quantity->set_number(proposal.production);
    // Written at each fill, both ways, so a locked plan does not leave the next one locked.
    // refusal() later reads the lock back from print_quantity.
    for (TextBox* quantity : {print_quantity, production_quantity})
        quantity->setReadOnly(proposal.locked);
    site->set_string(plan[yejung::HYUN].trimmed());
    m_customer = plan[yejung::SAHO].trimmed();
    // Kept as a copy, against which show_as_now() compares the plan when it is read again.
    m_plan = plan;
}

// A row in edit shows a queued order and not the plan, so it is left alone. The plan is looked up
// by its key in the view as it is now.
void EntryRow::follow_plan() {
    if (m_plan && !m_edited)
        show_as_now(m_station.chul_yejung.find_key(m_station.chul_yejung.key_of(*m_plan)));
}

void EntryRow::show_as_now(const std::optional<Row>& plan) {
    // Returning here keeps what has been typed. If only the planned quantity has changed, the
    // boxes stay; if the mix has changed, the row is filled anew.
    if (m_plan && still_shown(*m_plan, plan))
        return;
    if (plan)
        return take_plan(*plan);
    clear_order(); // Gone, or of another day.
    m_plan.reset();
    for (TextBox* proposal : {plan_number, print_quantity, production_quantity})
        proposal->set_empty();
}

// Leaves out truck and driver on purpose of its callers: fill() keeps them, and reset() blanks the
// truck itself.
void EntryRow::clear_order() {
    for (TextBox* each : {plan_number, mix_code, mix_name, print_quantity, production_quantity, load_time, site,
                          m_mortar_code, m_mortar_name, m_mortar_quantity})
        each->set_blank();
    m_mortar_kind->set_string("1");
    m_customer.clear();
}

void EntryRow::reset() {
    clear_order();
    m_plan.reset();
    truck->set_blank();
    // Must follow clear_order(), which blanks this box. Unit 2 starts with a dash, which order()
    // passes on as it is.
    load_time->set_string(m_unit.number == 1 ? "" : "-");
}

void EntryRow::edit(OrderId order) {
    using namespace ch_ip;
    // The order is known by its id, which is turned into its slot number only now, when the slot
    // is read.
    const Row slot = m_unit.queue.slot(m_unit.queue.slot_of(order));
    focus(print_quantity); // First: leaving the plan number would refill the row.
    for (const auto& [control, field] : std::initializer_list<std::pair<TextBox*, Field>>{{plan_number, code},
                                                                                          {mix_code, bcode},
                                                                                          {mix_name, type},
                                                                                          {print_quantity, s_lube},
                                                                                          {production_quantity, lube},
                                                                                          {truck, cno},
                                                                                          {driver, name},
                                                                                          {load_time, ch_ip::time},
                                                                                          {site, hyun},
                                                                                          {m_mortar_kind, moltal},
                                                                                          {m_mortar_code, m_bcode},
                                                                                          {m_mortar_name, m_bhap},
                                                                                          {m_mortar_quantity, mollube}})
        control->set_value(slot.value(field));
    // The customer has no box in the row, so it is carried here until order() needs it.
    m_customer = slot[saho].trimmed();
    // From here on follow_plan() keeps off the row, and confirm() names this order to the
    // dispatch.
    m_edited = order;
}

void EntryRow::차번호찾기(const QString& text) {
    // A vehicle whose number contains the text is taken without asking, and the picker opens only
    // when there is none. If that gives no vehicle either, truck and driver are emptied together.
    std::optional<Row> vehicle = m_station.im_car.find(contains(car::CNO, text.trimmed()));
    if (!vehicle)
        vehicle =
            pick_vehicle(m_station, this, {.LOOK_CODE = text.trimmed(), .car_recno = m_station.im_car.size() + 1});
    truck->set_string(vehicle ? (*vehicle)[car::CNO] : QString());
    driver->set_string(vehicle ? (*vehicle)[car::NAME] : QString());
}

void EntryRow::규격찾기(const QString& code) {
    // The code must match as a whole here, while the truck search accepts a part.
    std::optional<Row> mix = m_station.im_baehap.find(equals(vrel140::D14_CODE, code.trimmed()));
    if (!mix)
        mix = pick_mix(code.trimmed());
    mix_code->set_string(mix ? (*mix)[vrel140::D14_CODE] : QString());
    mix_name->set_string(mix ? (*mix)[vrel140::D14_NAME] : QString());
}

std::optional<Row> EntryRow::pick_mix(const QString& text) {
    if (m_station.nhnd1.is_connected())
        return pick_code(m_station, this, CodeTable::Mixes, {.LOOK_CODE = text, .parameter = text});
    // Shipping goes on without the sales database, and an error dialog at each ratio would hold it up.
    m_dispatch.say(m_unit, "영업 서버에 연결되어 있지 않아 배합을 찾을 수 없습니다.");
    // The callers treat this as no mix, and empty the code and the name.
    return std::nullopt;
}

void EntryRow::look_up_mortar() {
    const QString ratio = m_mortar_ratio->currentText().trimmed();
    std::optional<Row> mix;
    // Ratio 0 stands for no mortar: `mix` stays empty, so code and name are blanked along with the
    // quantity.
    if (ratio == "0") {
        m_mortar_quantity->set_blank();
    } else {
        // Ratio 5 looks for "1:5" in the mix names. A single match is taken at once; none or
        // several go to the picker.
        const Rows found = m_station.im_baehap.select(contains(vrel140::D14_NAME, "1:" + ratio));
        mix = found.size() == 1 ? found.front() : pick_mix("1:" + ratio);
    }
    m_mortar_code->set_string(mix ? (*mix)[vrel140::D14_CODE] : QString());
    m_mortar_name->set_string(mix ? (*mix)[vrel140::D14_NAME] : QString());
}

void EntryRow::take_mortar_off() {
    // Production 6 with 0.5 of mortar becomes 5.5, and the print quantity stays. This must come
    // before the look-up, which blanks the mortar quantity at ratio 0.
    production_quantity->set_number(production_quantity->number() - m_mortar_quantity->number());
    look_up_mortar();
    focus(truck);
}

// Gives the first reason that applies, or an empty text when the row may be sent. The checks run
// from the row's own boxes to the dispatch's general rules.
QString EntryRow::refusal() const {
    if (truck->string().trimmed().isEmpty())
        return "차량번호를 입력하시기 바랍니다.";
    // A time with a dash is exempt from the width check, since order() reduces it to the dash
    // alone.
    if (const QString time = load_time->string().trimmed();
        !time.contains(u'-') && byte_width(time) > ch_ip::time.width())
        return "시간은 0930처럼 네 자리로 입력하세요.";
    if (const QString why = Dispatch::plan_refusal(plan_number->whole()); !why.isEmpty())
        return why;
    // Read-only quantities cannot be corrected by typing, so two zeros get a message that points
    // to the plan instead.
    if (print_quantity->isReadOnly() && print_quantity->number().is_zero() && production_quantity->number().is_zero())
        return "이 관수 예정은 잔량이 없어 인쇄량과 생산량이 0 입니다.\n예정량을 늘리거나 다른 예정을 고르세요.";
    return Dispatch::refusal(m_unit, print_quantity->number(), production_quantity->number(),
                             m_mortar_quantity->number());
}

Row EntryRow::order() const {
    using namespace ch_ip;
    const QString typed_time = load_time->string().trimmed();
    // Starts from the queue's blank row, so fields that are not set below keep its values.
    Row row = m_unit.queue.blank();
    row.set(code, plan_number->whole())
        .set(saho, m_customer)
        .set(hyun, site->string())
        .set(bno, QString::number(m_unit.number));
    // Any dash makes the whole time a dash: "09-" is stored as "-".
    row.set(cno, truck->string())
        .set(name, driver->string())
        .set(ch_ip::time, typed_time.contains(u'-') ? "-" : typed_time);
    // Each copy reads back the field set just before it in the chain, so both hold the value as
    // the row stored it.
    row.set(bcode, mix_code->string()).set(t_bcode, row[bcode]).set(type, mix_name->string()).set(t_type, row[type]);
    // lube is the quantity to produce and s_lube the one to print. With 0 and 6 the order only
    // issues a ticket, which is_ticket_only() in ticket_outcomes.cpp recognises.
    row.set(lube, production_quantity->number()).set(s_lube, print_quantity->number());
    row.set(moltal, m_mortar_kind->string()).set(m_bcode, m_mortar_code->string()).set(m_bhap, m_mortar_name->string());
    return row.set(mollube, m_mortar_quantity->number());
}

void EntryRow::confirm() {
    if (const QString why = refusal(); !why.isEmpty())
        return tell(this, why);
    if (!ask(this, QString::number(m_unit.number) + "번 판넬로 생산지시를 전송 합니다."))
        return;
    // ConsoleForm::order_entered() clears this text by its beginning, so the two wordings must be
    // changed together.
    if (m_unit.number == 1)
        m_dispatch.say(m_unit, "송장 등록 중입니다. ");
    // The order is read from the boxes and m_edited is passed on before the next two calls, which
    // end the edit and let the form blank unit 1's truck. m_edited is empty for a new order.
    m_dispatch.송장등록(m_unit, order(), m_edited);
    end_edit();
    order_entered.raise();
}

} // namespace remicon
