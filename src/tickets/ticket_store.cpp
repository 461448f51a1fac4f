#include "tickets/ticket_store.h"

namespace remicon {

std::optional<Row> lock_plan(Transaction& tx, QDate date, int code) {
    const Rows plans = tx.lock(yejung::table(), "DATE = ? AND CODE = ?", {date, Decimal(code)});
    return plans.empty() ? std::nullopt : std::optional(plans.front());
}

int next_ticket_number(Transaction& tx, QDate date) {
    return tx->scalar(songjang::CONO, "SELECT MAX(CONO) FROM songjang WHERE DATE = ?", {date}) + 1;
}

Row with_trips(Row plan, int trips, Decimal volume) {
    using namespace yejung;
    plan.set(NUGE, plan[NUGE] + trips).set(CH, plan[CH] + volume);
    return plan.set(JAN, plan[YE] - plan[CH]);
}

} // namespace remicon
