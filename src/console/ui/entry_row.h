#pragma once

#include "console/dispatch.h"
#include "console/load_rule.h"
#include "platform/forms/controls.h"
#include "platform/forms/text_box.h"

#include <QBoxLayout>

namespace remicon {

/// The widths that the entry row shares with the queue list above it.
namespace entry_width {
// As narrow as their figures allow, so that the site box shows the longest site name whole.
inline constexpr int margin = 24, plan = 30, mix_code = 42, mix = 76, quantity = 48, truck = 42, time = 40;
}

inline constexpr char mortar_hint[] =
    "몰탈 비율을 입력하세요. 『0』: 취소   (일반이면 『9』로 표시됨) -- 『더블클릭』 배합등록 자료보기";

/// A unit's order entry row with its mortar line.
class EntryRow : public QWidget {
public:
    EntryRow(Station& station, Dispatch& dispatch, Unit& unit);

    /// A plan was chosen in the grid; a finished one clears the row. The truck and the driver stay.
    void take_plan(const Row& plan);
    /// Loads a queued order, which the next Enter rewrites.
    void edit(OrderId order);
    /// `입력수정` back to 0.
    void end_edit() { m_edited.reset(); }
    /// `bp1생산입력초기화`, `bp2생산입력초기화`.
    void reset();
    /// Fills the truck and driver boxes from the first vehicle whose number contains the text.
    void 차번호찾기(const QString& text);
    /// Fills the mix boxes from a mix code. No screen calls it.
    void 규격찾기(const QString& code);

    /// The Enter has been confirmed, and whatever could be queued is.
    Event<> order_entered;
    /// Where a button goes that acts on the row's truck.
    QBoxLayout* buttons() const { return m_buttons; }
    Combo* mortar_ratio() const { return m_mortar_ratio; }

    TextBox *const plan_number, *const mix_code, *const mix_name, *const print_quantity, *const production_quantity;
    TextBox *const truck, *const driver, *const load_time, *const site;

private:
    void lay_out();
    void connect_boxes();
    void fill(const Row& plan, const Proposal& proposal);
    /// After a re-read of the plans.
    void follow_plan();
    void show_as_now(const std::optional<Row>& plan);
    void clear_order();
    void take_typed_plan();
    std::optional<Row> pick_mix(const QString& text);
    void look_up_mortar();
    void take_mortar_off();
    QString refusal() const;
    Row order() const;
    void confirm();

    Station& m_station;
    Dispatch& m_dispatch;
    Unit& m_unit;
    Combo* m_mortar_ratio;
    TextBox *m_mortar_code, *m_mortar_name, *m_mortar_quantity, *m_mortar_kind;
    QBoxLayout* m_buttons = new QHBoxLayout;
    QString m_customer;
    /// The plan as it was when the row took it.
    std::optional<Row> m_plan;
    std::optional<OrderId> m_edited;
};

} // namespace remicon
