#pragma once

#include "console/dispatch.h"
#include "platform/forms/grid.h"

namespace remicon {

/// `List1` or `List2`: a unit's twelve slots. The selection follows its order as the queue moves.
/// Del only records a request, which the unit's 300 ms timer carries out.
class QueueList : public Grid {
public:
    QueueList(Dispatch& dispatch, Unit& unit);

    std::optional<OrderId> selected() const;
    /// Asks whether to delete the selected order.
    void ask_to_delete();
    /// Says on the unit's status line what it is doing. Nothing calls it.
    void click_chk();

    Event<> edit_ending;        ///< A right-click ends any edit, whatever the answer.
    Event<OrderId> edit_wanted; ///< The order is still queued.

    // The requests.
    bool 신규입력 = false; ///< Send the frame; only unit 2's entry leaves that to the timer.
    std::optional<OrderId> 입력삭제, 수동발행;
    // Would hold requests and edits back. Nothing sets them.
    bool 생산시작 = false, 다음차생산 = false;

private:
    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void list_disp();
    void ask_to_edit();
    void carry_out_request();
    bool refused_while_batching(OrderId order, const QString& text);

    Dispatch& m_dispatch;
    Unit& m_unit;
    Cursor m_rows;
};

} // namespace remicon
