#include "plans/ui/plan_look_ups.h"

#include "masterdata/ui/pickers.h"
#include "plans/ui/order_form.h"
#include "schema/sales.h"

#include <QScopedValueRollback>

#include <memory>

namespace remicon {
namespace {

using vrel110::D11_CODE, vrel110::D11_CNAME, vrel140::D14_CODE, vrel140::D14_NAME, vrel165::D16_CODE,
    vrel165::D16_CNAME, vrel165::D16_TELE;

Row current_of(const Cursor& list) {
    return list.current().value_or(list.blank_row());
}

/// The panel's comparison of codes: they agree as far as the shorter of the two reaches. So a typed beginning finds
/// every code that starts with it, and a full code also finds the shorter codes that begin it.
Predicate agrees_with(const Text& field, const QString& typed) {
    return [=](const Row& row) { return row[field].startsWith(typed) || typed.startsWith(row[field]); };
}

bool locate_only(Cursor& list, const Predicate& wanted) {
    return list.count(wanted) == 1 && list.locate(wanted);
}

} // namespace

PlanLookUps::PlanLookUps(Station& station, QWidget* panel, const PlanBoxes& boxes, const OptionGroup& OPT)
    : QObject(panel), m_station(station), m_panel(panel), m_boxes(boxes), OPT(OPT) {
    attach(boxes.customer_code, &PlanLookUps::customer, false);
    attach(boxes.site_code, &PlanLookUps::site, false);
    attach(boxes.mix_code, &PlanLookUps::mix, true);
    attach_chooser(boxes.aggregate, CodeTable::Aggregates, station.gol, goljae::GOL);
    attach_chooser(boxes.cement, CodeTable::Cements, station.siment, siment::SIMENT);
    attach_chooser(boxes.admixture, CodeTable::Admixtures, station.honhwa, honhwa::HONHWA);
}

void PlanLookUps::attach(TextBox* box, LookUp look_up, bool also_when_empty) {
    // The code as the operator found it, which the names beside it stand for.
    const auto found = std::make_shared<QString>();
    box->entered.on(this, [=] { *found = box->string(); });
    const auto run = [=, this](How how, bool then_move_on) {
        if (m_busy) // The look-up itself is taking the focus out of the box.
            return;
        const QScopedValueRollback busy(m_busy, true);
        if ((this->*look_up)(how)) {
            if (then_move_on && focused_control(box) == box)
                focus_neighbour(box);
        } else {
            // After Esc a typed code would stand beside the names of another one. After Enter the operator stays in
            // the box, to type the code again.
            box->set_string(*found);
        }
    };
    box->key_pressed.on(this, [run](KeyPress& press) {
        if (press.take(Qt::Key_Return) || press.take(Qt::Key_F5) || press.take(Qt::Key_F2))
            run(press.key == Qt::Key_F2 ? FromList : ByCode, press.key == Qt::Key_Return);
    });
    box->double_clicked.on(this, [run] { run(FromList, false); });
    box->left.on(this, [=] {
        if (also_when_empty || !box->string().isEmpty())
            run(ByCode, false);
    });
}

void PlanLookUps::attach_chooser(TextBox* box, CodeTable table, View& list, const Text& name) {
    const auto run = [=, this, &list] {
        LOOK_CODE = box->string();
        const std::optional<Row> picked = choose(table, list);
        if (picked)
            box->set_string((*picked)[name]);
        return picked.has_value();
    };
    box->double_clicked.on(this, run);
    box->key_pressed.on(this, [=](KeyPress& press) {
        // Enter goes on to the next box after a pick; after Esc the operator stays, to type a name.
        if (press.key == Qt::Key_Return && box->string().isEmpty() && !run())
            press.taken = true;
    });
}

std::optional<Row> PlanLookUps::choose(CodeTable table, View& list, const QString& parameter) {
    const std::optional<Row> picked =
        pick_code(m_station, m_panel, table, {.HEAD = Head::PlanPanel, .LOOK_CODE = LOOK_CODE, .parameter = parameter});
    if (picked && !list.locate_key(list.key_of(*picked))) // A pick on an empty list is a blank row.
        list.go(-1);
    return picked;
}

bool PlanLookUps::customer(How how) {
    View& customers = m_station.im_ger;
    if (how == ByCode)
        LOOK_CODE = m_boxes.customer_code->string().trimmed();
    if (how == FromList || !locate_only(customers, agrees_with(D11_CODE, LOOK_CODE))) {
        const std::optional<Row> picked = choose(CodeTable::Customers, customers);
        if (!picked)
            return false;
        m_boxes.customer_telephone->set_string((*picked)[vrel110::D11_TEL]);
        m_boxes.customer_remark->set_string((*picked)[vrel110::D11_REMK]);
    }
    const Row found = current_of(customers);
    m_boxes.customer_code->set_string(found[D11_CODE]);
    m_boxes.customer->set_string(found[D11_CNAME]);
    if (OPT.value() != plan_source::alone && found[D11_CODE] != m_last_customer)
        m_boxes.order_number->set_blank();
    m_last_customer = found[D11_CODE];
    return true;
}

bool PlanLookUps::site(How how) {
    if (OPT.value() == plan_source::order)
        return site_from_order();
    return OPT.value() != plan_source::alone || site_from_list(how);
}

bool PlanLookUps::site_from_order() {
    const QString customer_code = m_boxes.customer_code->string();
    // Loading a plan, or any other screen, may have left another customer current.
    m_station.im_ger.locate(equals(D11_CODE, customer_code));
    const OrderKind& kind = order_kind_of(customer_code);
    if (const std::optional<Row> order = pick_order(m_station, m_panel, kind, LOOK_CODE)) {
        for (const auto& [box, field] : {std::pair{m_boxes.customer_code, D11_CODE},
                                         {m_boxes.customer, D11_CNAME},
                                         {m_boxes.site_code, D16_CODE},
                                         {m_boxes.site, D16_CNAME},
                                         {m_boxes.mix_code, D14_CODE},
                                         {m_boxes.mix, D14_NAME},
                                         {m_boxes.order_number, kind.number}})
            box->set_string((*order)[field]);
    }
    const std::optional<Row> found = m_station.im_hyun.find(begins_with(D16_CODE, m_boxes.site_code->string()));
    m_boxes.site_telephone->set_string(found ? (*found)[D16_TELE] : QString());
    mix(ByCode);
    focus(m_boxes.site);
    return true;
}

bool PlanLookUps::site_from_list(How how) {
    View &sites = m_station.im_hyun, &customers = m_station.im_ger;
    const QString code = m_boxes.site_code->string(), customer_code = m_boxes.customer_code->string();
    const bool typed = how == ByCode && !code.isEmpty();
    if (typed)
        LOOK_CODE = code;
    const auto matches = [&, site = agrees_with(D16_CODE, code), owner = agrees_with(D11_CODE, customer_code)](
                             const Row& row) { return site(row) && (customer_code.isEmpty() || owner(row)); };
    if ((!typed || !locate_only(sites, matches)) && !choose(CodeTable::Sites, sites, customer_code))
        return false;

    const Row found = current_of(sites);
    if (!found[D11_CODE].isEmpty()) { // No owner would match whichever customer comes first.
        if (!customers.locate(equals(D11_CODE, found[D11_CODE])) &&
            !customers.locate(begins_with(D11_CODE, found[D11_CODE])))
            customers.go(-1);
        m_boxes.customer_code->set_string(current_of(customers)[D11_CODE]);
        m_boxes.customer->set_string(current_of(customers)[D11_CNAME]);
    }
    m_boxes.site_code->set_string(found[D16_CODE]);
    m_boxes.site->set_string(found[D16_CNAME]);
    m_boxes.site_telephone->set_string(found[D16_TELE]);
    m_station.zarvo->show_message("주문번호 지움");
    m_boxes.order_number->set_blank();
    return true;
}

bool PlanLookUps::mix(How how) {
    View& mixes = m_station.im_baehap;
    LOOK_CODE = m_boxes.mix_code->string().trimmed();
    if ((how == FromList || !locate_only(mixes, agrees_with(D14_CODE, LOOK_CODE))) && !choose(CodeTable::Mixes, mixes))
        return false;
    const Row found = current_of(mixes);
    m_boxes.mix_code->set_string(found[D14_CODE]);
    m_boxes.mix->set_string(found[D14_NAME]);
    m_boxes.admixture->set_string(found[vrel140::HONHWA]);
    return true;
}

} // namespace remicon
