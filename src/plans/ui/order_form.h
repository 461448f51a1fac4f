#pragma once

#include "plans/orders.h"

class QWidget;

namespace remicon {

/// Opens `관수주문서` or `민수주문서` on the orders of the customer that is current in `im_ger`, and waits until it
/// closes. Nothing when no order was picked. Esc closes it only if a listed customer code begins with `LOOK_CODE`.
std::optional<Row> pick_order(Station& station, QWidget* opener, const OrderKind& kind, const QString& LOOK_CODE);

} // namespace remicon
