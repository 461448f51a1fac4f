/*
 * Builds a plan row from the panel's entries and the station's carried values, then inserts it or
 * writes it over the stored one. Both ways go through `with_entry` and run in a transaction, so
 * the number or row they rely on holds until the write.
 */
#include "plans/plan_store.h"

#include "platform/sql/turns.h"
#include "schema/sales.h"

namespace remicon {
namespace {

using namespace yejung;

Row with_entry(Row plan, const Row& entered, const PlanCarriers& carried) {
    plan.copy(entered, {SCODE, SAHO, HCODE, HYUN,     GOL,   SIMEN,  BCODE,  BHAP, YE,    F_TIME, SPC_TIME,
                        PRT,   REMK, S_GER, ORDER_NO, H_TEL, S_HYUN, HONHWA, HON,  JAGUP, DANGA});
    plan.set(GNO, carried.ggno).set(SNO, carried.ssno).set(FLY, carried.ffly).set(SLAG, carried.sslag);
    // `CH` is not among the copied fields, so the remainder follows the base row's shipped amount,
    // whatever `entered` says.
    return plan.set(JAN, plan[YE] - plan[CH]);
}

} // namespace

std::optional<Row> store_new_plan(Station& station, const Row& entered) {
    Row plan = with_entry(Row(table().structure), entered, station.carriers);
    plan.set(SC, station.carriers.ssc).set(SILC, station.carriers.ssilc).set(DATE, station.yydate);
    return transact(station.nhnd, [&](Transaction& tx) -> std::optional<Row> {
        take_turns(tx, "plan numbers");
        // Gaps are not refilled: after plans 1, 2 and 5 comes 6, and once 99 exists the day counts
        // as full.
        const int highest = tx->scalar(CODE, "SELECT MAX(CODE) FROM yejung WHERE DATE = ?", {plan.value(DATE)});
        if (highest >= last_plan_number)
            return std::nullopt;
        tx->insert(table(), plan.set(CODE, highest + 1));
        return plan;
    });
}

std::optional<Row> store_edited_plan(Station& station, const Row& loaded, const Row& entered) {
    if (loaded[DATE] != station.yydate) // The same number is another plan on another day.
        return std::nullopt;
    return transact(station.nhnd, [&](Transaction& tx) -> std::optional<Row> {
        // Locked and read afresh, so that amounts shipped since loading are neither missed nor
        // overwritten.
        const Rows held = tx.lock(table(), "DATE = ? AND CODE = ?", {loaded.value(DATE), loaded.value(CODE)});
        if (held.empty())
            return std::nullopt;
        Row plan = with_entry(held.front(), entered, station.carriers);
        // An untouched time yields to the stored one: loaded and entered 09:00 with 09:40 stored
        // keeps 09:40, while a typed 10:00 wins.
        if (entered[F_TIME] == loaded[F_TIME]) // Each ticket puts its time there.
            plan.copy(held.front(), {F_TIME});
        tx->update(table(), held.front(), plan);
        return plan;
    });
}

Decimal government_cap(Station& station, const QString& order_number) {
    const QString number = order_number.trimmed();
    if (number.isEmpty())
        return 0;
    // Not from the list `k18a`, which lacks an order whose prices have run out.
    const Decimal ordered =
        station.nhnd1.scalar(k18a::D18_QTY, "SELECT D18_QTY FROM K18A WHERE LTRIM(RTRIM(D18_ORDER)) = ?", {number});
    const Decimal shipped = station.nhnd.scalar(
        Amount{"shipped", 12, 2}, "SELECT SUM(CH) FROM yejung WHERE LTRIM(RTRIM(ORDER_NO)) = ? AND DATE <> ?",
        {number, station.yydate});
    // 500 ordered and 320.5 shipped leave 179.5; an overshipped order gives 0, not a negative
    // amount.
    return std::max(ordered - shipped.rounded(2), Decimal(0));
}

} // namespace remicon
