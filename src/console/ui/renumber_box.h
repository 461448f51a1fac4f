#pragma once

#include "console/dispatch.h"
#include "platform/forms/text_box.h"

namespace remicon {

/// `text18`, hidden until it is started: takes a new number for the current plan, which is stored when the box is left.
class RenumberBox : public TextBox {
public:
    RenumberBox(Station& station, Dispatch& dispatch);

    void start();

    Event<> renumbered; ///< The plan is current under its new number.

private:
    void finish();

    Station& m_station;
    Dispatch& m_dispatch;
    std::optional<Row> m_plan;
};

} // namespace remicon
