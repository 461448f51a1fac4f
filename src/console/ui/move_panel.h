#pragma once

#include "console/dispatch.h"
#include "plantlink/queue_moves.h"
#include "platform/forms/controls.h"
#include "platform/forms/text_box.h"

namespace remicon {

/// `b_change`: moves or deletes one queued order. No screen places it.
class MovePanel : public QWidget {
public:
    MovePanel(Station& station, Dispatch& dispatch);

    /// Shows the panel for the order that is at this position now. A position outside 1 to 20 is refused.
    void open_for(Position source);
    /// Carries out the action of a caption button; "_command4", which the panel lacks, is the edit.
    void _exe(const QString& button);

    /// The edit was confirmed: the host opens its order-entry panel on this order.
    Event<Unit&, OrderId> edit_wanted;

private:
    void move();
    bool confirm(const QString& verb);
    bool refuse(const QString& why);

    Station& m_station;
    Dispatch& m_dispatch;
    TextBox* m_source = (new TextBox("Text2", 6))->display();
    Combo* m_target;
    Unit* m_unit = nullptr;
    OrderId m_order{};
};

} // namespace remicon
