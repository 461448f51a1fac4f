/*
 * Takes a plan from its typed number to the stored row. Entering the number box starts an empty
 * plan, and leaving it loads the plan of that number if there is one; `m_loaded` then decides
 * whether `save` edits or adds. The station's `carriers` and `pending_order` belong to the plan in
 * the boxes and are reset along with them. After a save the panel starts over or raises
 * `finished`.
 */
#include "plans/ui/plan_panel.h"

#include "plans/plan_store.h"
#include "platform/forms/messages.h"
#include "schema/ticket_status.h"

namespace remicon {

using namespace yejung;

PlanPanel::PlanPanel(Station& station, PlanHost& host, OptionGroup& OPT)
    : save_button(new Button("command2", "등록")), m_station(station), m_host(host), OPT(OPT),
      m_look_ups(new PlanLookUps(station, this, boxes, OPT)) {
    setObjectName("yej_input1");
    auto* cancel_button = new Button("command1", "취소: 예정작업을 다시눌러 주세요.(체크없어짐)");
    auto* note = new Label("note", "※ 타공장 물량지원 예정인경우는 지원란에 'Y' 입력해주세요");
    save_button->setMinimumWidth(90);
    Item(framed({}, Down({boxes.lay_out(this), Across{boxes.mode, note, stretch(), save_button, cancel_button}}, 4), 5))
        .fill(this, 0);

    boxes.number->entered.on(this, [this] { begin_new_plan(); });
    boxes.number->left.on(this, [this] { load_typed_number(); });
    boxes.volume->left.on(this, [this] { cap_volume(); });
    boxes.hon->left.on(this, [this] { apply_hon(); });
    for (TextBox* box : {boxes.hon, boxes.ticket_layout})
        box->entered.on(this, [box] { box->set_number(box->number()); });
    save_button->pushed.on(this, [this] { save(); });
    cancel_button->pushed.on(this, [this] { cancel(); });
}

void PlanPanel::start() {
    show();
    begin_new_plan();
    // Set after the reset and before the focus: with 7 as the highest number the box proposes 8.
    // Entering the box runs `begin_new_plan` again, which leaves the number alone.
    boxes.number->set_number(m_station.chul_yejung.highest(CODE) + 1);
    focus(boxes.number);
}

// Going back into the number box ends here too, so whatever was typed in the other listed boxes is
// dropped. Without the reset of `m_loaded` the next save would edit the plan loaded before.
void PlanPanel::begin_new_plan() {
    m_loaded.reset();
    boxes.mode->set_string("예정 입력");
    boxes.clear();
    m_station.carriers = {};
    m_station.pending_order = {};
    m_station.pending_order.ii_date = m_station.clock.today();
}

void PlanPanel::load_typed_number() {
    m_loaded = m_station.chul_yejung.find(equals(CODE, boxes.number->whole()));
    if (!m_loaded)
        return;
    // A copy, so the lines after the message still have the plan if `m_loaded` is reset while the
    // message is open.
    const Row plan = *m_loaded;
    boxes.show_plan(plan);
    // Otherwise the next customer look-up could take this customer for a new one and blank the
    // order number just loaded.
    m_look_ups->remember_customer(plan[SCODE]);
    tell(this, "예정 수정 입니다.");
    boxes.mode->set_string("예정 수정");
    m_station.carriers = {.ggno = plan[GNO], .ssno = plan[SNO], .ffly = plan[FLY], .sslag = plan[SLAG]};
    OPT.set_value(plan[ORDER_NO].isEmpty() ? plan_source::alone : plan_source::order);
}

// Only 1 fills in the standard text; any other number blanks it. The mask is changed first,
// because the text has to fit it: the digits of 0.10 and 4.5±1.5 fall on its nines.
void PlanPanel::apply_hon() {
    const bool wanted = boxes.hon->whole() == 1;
    boxes.chloride_and_air->set_mask(wanted ? "염화 물량 : 9.99 ㎏/㎥이하 공  기  량 : 9.9±9.9 %"
                                            : QString(JAGUP.width(), u' '));
    boxes.chloride_and_air->set_string(wanted ? "염화 물량 : 0.10 ㎏/㎥이하 공  기  량 : 4.5±1.5 %" : "");
}

// Applies only to government orders under the order source. With a cap of 40, a volume of 45 is
// announced and cut to 40, while 40 itself passes.
void PlanPanel::cap_volume() {
    if (OPT.value() != plan_source::order || !is_government(boxes.customer_code->string()))
        return;
    const Decimal cap = government_cap(m_station, boxes.order_number->string());
    if (boxes.volume->number() <= cap)
        return;
    tell(this, "관수 주문서의 누계 출하량이 주문량을 초과 합니다.\n\n예정량을 [ " + cap.text(0) +
                   " ㎥ ] 이하로 하여야 합니다.");
    boxes.volume->set_number(cap);
}

bool PlanPanel::accepts_entry() {
    if (OPT.value() == plan_source::order && boxes.order_number->string().isEmpty()) {
        tell(this, "※ 주문 번호 오류 ※ - 현장명을 다시 검색하여 주시기 바랍니다.");
        return false;
    }
    const auto refuse = [this](TextBox* box, const QString& why) {
        tell(this, why, "확인", Icon::Warning);
        focus(box);
        return false;
    };
    if (boxes.volume->number() < 0)
        return refuse(boxes.volume, "예정량은 0보다 작을 수 없습니다.");
    for (TextBox* box : {boxes.ticket_layout, boxes.hon}) // Two places in the box, one in the table.
        if (box->whole() < 0 || box->whole() > 9)
            return refuse(box, '\'' + box->accessibleName() + "' 란에는 한 자리 숫자만 입력할 수 있습니다.");
    return true;
}

void PlanPanel::save() {
    if (!accepts_entry() || !ask(this, m_loaded ? "수정 등록 합니까?" : "예정 등록 합니까?"))
        return;
    // A value that does not fit throws in `entered`, before anything is stored. If the store
    // returns nothing, boxes and `m_loaded` stay as they are, so the operator can correct the
    // entry and save again.
    const std::optional<Row> stored = m_loaded ? store_edited_plan(m_station, *m_loaded, boxes.entered())
                                               : store_new_plan(m_station, boxes.entered());
    if (!stored)
        return tell(this,
                    m_loaded ? "수정하려는 예정이 작업일자에 없습니다. 지워졌거나 번호가 바뀌었습니다."
                             : "예정은 하루에 99번까지만 등록할 수 있습니다.",
                    "확인", Icon::Warning);

    // At once, so that a re-read that fails cannot lead to the same plan being stored twice.
    begin_new_plan();
    m_station.pending_order = {};
    // The store may have given another number than the one proposed, and `begin_new_plan` does not
    // touch this box.
    boxes.number->set_number((*stored)[CODE]);
    View& plans = m_station.chul_yejung;
    plans.requery();
    // The re-read comes first and the stored plan is then made current, as `plan_saved` relies on
    // that.
    plans.locate_key(plans.key_of(*stored));
    m_host.plan_saved();
    if (!m_station.config.is_console())
        m_host.show_plan_message("예정등록작업 완료");
    m_station.zarvo->tot_yejung();
    if (ask(this, "예정 작업을 계속합니까?"))
        start();
    else
        finished.raise();
}

// Does not raise `finished`, so the plan-work switch is not turned off from here. The focus leaves
// before the panel hides.
void PlanPanel::cancel() {
    begin_new_plan();
    m_station.zarvo->focus_plans();
    hide();
}

} // namespace remicon
