/*
 * Builds the plan panel's boxes, arranges them and moves a plan row into and out of them. `box`
 * enters each box it makes in `m_fields` together with its field, and `show_plan` and `entered`
 * both walk that list, so such a box is loaded and read back without further code. Boxes made
 * directly with `new` are outside the list and are handled one by one.
 */
#include "plans/ui/plan_boxes.h"

#include "platform/forms/controls.h"
#include "platform/forms/look.h"
#include "schema/shipping.h"

namespace remicon {

using namespace yejung;

// Members are initialised in the order of their declaration, not of this list. `m_fields` must
// therefore stay declared above the boxes, because `box` appends to it while they are made.
PlanBoxes::PlanBoxes()
    : mode((new TextBox("text1", 10))->display()->wide(76)), number((new TextBox("text17", CODE, "99"))->wide(36)),
      customer_code(box("text18", SCODE)), customer(box("text19", SAHO)->shown_only()->wide(150)),
      site_code(box("text20", HCODE)->wide(50)), site(box("text21", HYUN)->stretching()),
      order_number(box("text39", ORDER_NO)), aggregate(box("text22", GOL)->wide(84)),
      cement(box("text23", SIMEN)->wide(84)), mix_code(box("text24", BCODE)),
      mix(box("text25", BHAP)->shown_only()->wide(86)), admixture(box("txtHonhwa", HONHWA)->wide(96)),
      volume(box("text26", YE, "9999.99")), first_truck(box("text27", F_TIME, "9999")),
      interval(box("text28", SPC_TIME, "999")), ticket_layout(box("text29", PRT, "99")),
      remarks(box("text32", REMK)->stretching()), site_telephone(box("text35", H_TEL)->wide(112)),
      site_text(box("text36", S_HYUN)->wide(120)), hon(box("text16", HON, "99")),
      chloride_and_air(box("text31", JAGUP)->wide(322)), support(box("text45", DANGA)->tip("타공장지원시 'Y' 입력")),
      customer_text(box("text40", S_GER)), customer_telephone(new TextBox("text33", S_TEL)),
      customer_remark(new TextBox("text34", S_GER)), pour_location(new TextBox("text43", 300)) {
    set_bold(mode);
    mode->setAlignment(Qt::AlignCenter);
    // Tab passes this box by, as the mix look-up fills it; a click still reaches it.
    admixture->setFocusPolicy(Qt::ClickFocus);
}

TextBox* PlanBoxes::box(const QString& name, const Field& field, const Mask& mask) {
    return m_fields.emplace_back(new TextBox(name, field, mask), field).first;
}

Item PlanBoxes::lay_out(QWidget* panel) const {
    // These boxes still carry values: `entered` reads `customer_text` like any listed box. As
    // children of `panel` they are deleted with it, and the explicit hide keeps them from
    // appearing when `panel` is shown.
    QWidget* unseen = Across{customer_text,
                             customer_telephone,
                             customer_remark,
                             pour_location,
                             new Label("planned_pour", "타설위치(예정)"),
                             new Label("ticket_pour", "타설위치(송장)"),
                             new Label("pour_details", "타설위치정보")}
                          .panel();
    unseen->setParent(panel);
    unseen->hide();
    return Down(
        {Across({captioned("No", number), captioned("거래No", customer_code), captioned("거래처", customer),
                 captioned("현장No", site_code), grow(captioned("현장명", site)), captioned("주문번호", order_number),
                 captioned("골", aggregate), captioned("시", cement), captioned("S.No", mix_code),
                 captioned("규격", mix), captioned("혼", admixture)},
                3),
         Across({captioned("예정량", volume), captioned("첫차", first_truck), captioned("간격", interval),
                 captioned("장", ticket_layout), grow(captioned("비고", remarks)),
                 captioned("현장 연락처", site_telephone), captioned("송장용 비고", site_text), captioned("도서", hon),
                 captioned("염분,공기량", chloride_and_air), captioned("지원", support)},
                3)},
        3);
}

void PlanBoxes::show_plan(const Row& plan) const {
    for (const auto& [each, field] : m_fields)
        each->set_value(plan.value(field));
    // Must follow the loop, which has already put the untrimmed `S_GER` into this box.
    customer_text->set_string(plan[S_GER].trimmed());
    customer_telephone->set_string(plan[S_TEL]);
    customer_remark->set_string(plan[S_GER]);
}

// A blank row empties the listed boxes, while `pour_location` belongs to no field and needs its
// own line. The plan number and the mode keep their text.
void PlanBoxes::clear() const {
    show_plan(Row(table().structure));
    pour_location->set_blank();
}

// Starts from a blank row, so a field without a listed box, such as the plan number, is left as
// the blank row has it.
Row PlanBoxes::entered() const {
    Row plan(table().structure);
    for (const auto& [each, field] : m_fields)
        plan.set_value(field, each->value());
    return plan;
}

} // namespace remicon
