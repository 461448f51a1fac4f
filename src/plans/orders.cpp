/*
 * Hands out order numbers and stores empty orders for both kinds of order document. An `OrderKind`
 * carries the view, fields and table choice, so one path serves both. `add_empty_order` prepares
 * the row, then finds the number with `make_docu` and inserts it inside one transaction.
 */
#include "plans/orders.h"

#include "platform/sql/turns.h"
#include "platform/text/dates.h"
#include "schema/sales.h"

namespace remicon {
namespace {

constexpr int last_serial = 999;

// "1" is the fallback when no private order is listed or the last one has no customer yet. The
// last row depends on the list's present filter and order.
QChar class_digit_for(const OrderKind& kind, const Cursor& list) {
    if (kind.is_government)
        return u'2';
    const QString customer = list.empty() ? QString() : list.at(list.size() - 1)[k17a::D11_CODE].trimmed();
    return customer.isEmpty() ? u'1' : customer.front();
}

const ServerTable& table_of(const OrderKind& kind) {
    return kind.is_government ? k18a::table() : k17a::table();
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// view is a pointer to member and needs a station to resolve it.
const OrderKind& 관수주문서() {
    using namespace k18a;
    static const OrderKind once{
        "관수주문서", &Station::k18a, D18_ORDER, D18_FSTDAY, {D18_NAPDAY, D18_CGEDAY, YE_DATE}, D11_CNAME, true};
    return once;
}

const OrderKind& 민수주문서() {
    using namespace k17a;
    static const OrderKind once{"민수주문서", &Station::k17a, D17_ORDER, DATE, {YE_DATE}, D16_CNAME, false};
    return once;
}

const OrderKind& order_kind_of(const QString& customer_code) {
    return customer_code.startsWith(u'1') ? 민수주문서() : 관수주문서();
}

std::optional<QString> make_docu(Database& sales, const OrderKind& kind, QChar class_digit, QDate day) {
    const auto numbers = [&](const QString& condition, const Value& parameter) {
        QStringList found;
        const QString sql = "SELECT " + kind.number.name() + " FROM " + table_of(kind).name + " WHERE " + condition;
        // Trimmed, because `make_docu` compares these with numbers that it builds without padding.
        for (const Row& row : sales.select({kind.number}, sql, {parameter}))
            found << row[kind.number].trimmed();
        return found;
    };
    qint64 highest = 0;
    for (const QString& number : numbers(kind.placed.name() + " = ?", day))
        highest = std::max(highest, number.toLongLong());

    // The highest number need not have the highest serial, and the sales office can change an order's date.
    const QString stem = class_digit + yymmdd(day);
    const QStringList taken = numbers(kind.number.name() + " LIKE ?", stem + u'%');
    // The remainder by 1000 is the serial: a highest number ending in 007 starts the search at
    // 008, and no orders at all start it at 001. One ending in 999 starts it at 1000, so the loop
    // never runs and lower gaps stay unused.
    for (qint64 serial = highest % (last_serial + 1) + 1; serial <= last_serial; ++serial)
        if (const QString number = stem + in_places(serial, 3, u'0'); !taken.contains(number))
            return number;
    return std::nullopt;
}

std::optional<QString> add_empty_order(Station& station, const OrderKind& kind) {
    const QDate today = station.clock.today();
    const QChar class_digit = class_digit_for(kind, station.*kind.list);
    Row order(table_of(kind).structure);
    order.set(k17a::법인코드, "001").set(k17a::공장코드, "001").set(kind.placed, today);
    for (const Field& date : kind.other_dates)
        order.set_value(date, today);
    return transact(station.nhnd1, [&](Transaction& tx) {
        // The turn is taken before the numbers are read, so that two stations cannot both find the
        // same one free.
        take_turns(tx, "order numbers");
        const std::optional<QString> number = make_docu(station.nhnd1, kind, class_digit, today);
        if (number)
            tx->insert(table_of(kind), order.set(kind.number, *number));
        return number;
    });
}

} // namespace remicon
