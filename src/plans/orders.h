#pragma once

#include "frame/station.h"

namespace remicon {

/// All that differs between government and private order documents.
struct OrderKind {
    QString name; ///< Of its form.
    View Station::*list;
    Text number;
    Date placed;        ///< The day by which the serial is counted.
    Fields other_dates; ///< A new order has today in these too.
    Text searched_name; ///< What the form's name search looks in.
    bool is_government;
};

const OrderKind& 관수주문서();
const OrderKind& 민수주문서();
/// Private for a customer code that begins with "1", else government.
const OrderKind& order_kind_of(const QString& customer_code);

/// The day's next free order number: class digit, yymmdd and a serial of three digits. Nothing after serial 999.
std::optional<QString> make_docu(Database& sales, const OrderKind& kind, QChar class_digit, QDate day);
/// Stores an empty order under the next number of the computer's date, and returns that number.
/// A private order takes its class digit from the customer of the last listed order.
std::optional<QString> add_empty_order(Station& station, const OrderKind& kind);

} // namespace remicon
