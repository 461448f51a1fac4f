/*
 * Declares the keyboard panel for one production order. Its boxes hold the state of the entry: the
 * title carries the unit, the plan box the plan number and the ratio box whether there is mortar,
 * and the small readers below take these back out of the shown text. Beyond the boxes it remembers
 * just the order under edit.
 */
#pragma once

#include "console/dispatch.h"
#include "platform/forms/controls.h"
#include "platform/forms/text_box.h"
#include "vehicles/ui/vehicle_panel.h"

namespace remicon {

/// `chul_input`: one production order for either unit, box by box from the keyboard. No screen places it.
class OrderEntryPanel : public QWidget {
public:
    OrderEntryPanel(Station& station, Dispatch& dispatch, VehiclePanel& vehicles);

    /// Shows the panel for a new order.
    void open_new(int unit = 1);
    /// Shows the panel for an order that registering then rewrites in its own slot.
    void open_edit(Unit& unit, OrderId order);

private:
    void lay_out();
    void connect_prompts();
    void connect_boxes();
    void open(int unit, const QString& kind);
    // The title must begin with the unit's digit, as in "2호기 생산지시", which gives 2.
    QString unit_digit() const { return m_title->string().left(1); }
    void say(const QString& text);
    /// Read from the first two characters of the shown item; 0 when none is chosen.
    int plan_number() const { return leading_number(m_plan->currentText().left(2)); }
    std::optional<Row> plan() const;
    // Ratio 0 or an empty box means no mortar. 9 counts as mortar, its mix being picked from the
    // list.
    bool has_mortar() const { return leading_number(m_mortar_ratio->currentText()) > 0; }

    void clear();
    void show_support_boxes(bool shown);
    void look_up_truck();
    void list_plans();
    void take_plan();
    void look_up_mix();
    void look_up_mortar();
    void propose_production();

    // The first reason against the entries, or an empty text when there is none.
    QString refusal();
    Row order() const;
    void register_order();
    void leave_panel(const QString& message);

    Station& m_station;
    Dispatch& m_dispatch;
    VehiclePanel& m_vehicles;
    // Empty for a new order. The unit is borrowed from the dispatch, and the id is valid in that
    // unit's queue.
    std::optional<std::pair<Unit*, OrderId>> m_edited;

    // Five places with two decimals, as in 99.99; shared by the mortar, production and print
    // boxes.
    static constexpr Amount quantity{"quantity", 5, 2};
    TextBox* m_title = (new TextBox("Text22", 16))->display();
    TextBox* m_slot = (new TextBox("Text24", Number{"slot", 2}, "99"))->display();
    TextBox* m_truck = new TextBox("Text60", ch_ip::cno, "9999");
    TextBox* m_driver = (new TextBox("Text61", ch_ip::name))->display();
    // Starts without items; entering it fills it.
    Combo* m_plan = new Combo("Combo1", {}, "99");
    TextBox* m_customer = (new TextBox("Text63", ch_ip::saho))->display()->stretching();
    TextBox* m_site = (new TextBox("Text64", ch_ip::hyun))->display()->stretching();
    TextBox* m_mix_code = (new TextBox("Text65", ch_ip::bcode, "9-999"))->display();
    TextBox* m_mix_name = (new TextBox("Text66", ch_ip::type, "99-XXXX-XXXX"))->display()->wide(170);
    // What the unit batches, open to typing, beside the plan's mix above, which is display only.
    TextBox* m_batched_code = new TextBox("Text1", ch_ip::t_bcode, "9-999");
    TextBox* m_batched_name = (new TextBox("Text2", ch_ip::t_type, "99-XXXX-XXXX"))->display()->wide(170);
    Combo* m_mortar_ratio = new Combo("Combo2", {"0", "1", "2", "3", "4", "5", "9"}, "9");
    TextBox* m_mortar_code = (new TextBox("Text10", ch_ip::m_bcode, "9-999"))->display();
    TextBox* m_mortar_name = (new TextBox("Text8", ch_ip::m_bhap, "99-XXXX-XX"))->display();
    TextBox* m_mortar_quantity = new TextBox("Text6", quantity, "99.99");
    TextBox* m_production = new TextBox("Text67", quantity, "99.99");
    TextBox* m_print = new TextBox("Text68", quantity, "99.99");
    TextBox* m_time = new TextBox("Text69", ch_ip::time, "XXXX");
    // Starts as the title's digit; a blank cancels the registration.
    TextBox* m_confirmation = new TextBox("Text70", 1, "9");
    // Shown for a vehicle marked Y, which then needs one of the two ticked.
    CheckBox* m_volume_support = new CheckBox("Check1", "물량지원");
    CheckBox* m_truck_support = new CheckBox("Check2", "차량지원");
    Button* m_register = new Button("Command2", "등록");
    Button* m_cancel = new Button("Command1", "취소");
};

} // namespace remicon
