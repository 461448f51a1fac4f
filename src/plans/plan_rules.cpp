/*
 * Holds the rules that plan screens share: state, order, display text, deletion and the remainder.
 * The two functions that write to the database re-read the affected views afterwards.
 */
#include "plans/plan_rules.h"

#include "platform/sql/transaction.h"
#include "platform/text/codepage.h"

namespace remicon {

using namespace yejung;

bool is_finished(const Row& plan) {
    return plan[STA_TIME].trimmed().startsWith(plan_state::finished);
}

Order by_state_and_number() {
    return {STA_TIME, CODE};
}

QString telephone_and_remarks(const Row& plan) {
    QStringList parts{plan[H_TEL].trimmed(), plan[REMK]};
    // Empty parts go before the join, so a plan without a telephone number shows no leading comma.
    parts.removeAll(QString());
    return parts.join(u',');
}

QString plan_list_item(const Row& plan) {
    return QStringList{in_places(plan[CODE], 2), pad_right(plan[SAHO], 20), pad_right(plan[HYUN], 20),
                       left_bytes(plan[BHAP], 12)}
        .join(u' ');
}

void delete_plan(Station& station, const Row& plan) {
    transact(station.nhnd, [&](Transaction& tx) {
        tx->remove(table(), plan); // First, so that no issue can slip a ticket in between.
        tx->execute("DELETE FROM songjang WHERE DATE = ? AND CODE = ?", {plan.value(DATE), plan.value(CODE)});
    });
    station.chul_song.requery();
    station.chul_yejung.requery();
}

void mend_remainder(Station& station, const Row& plan) {
    if (plan[JAN] == plan[YE] - plan[CH])
        return;
    // The server computes from its own columns, as the row in hand may be old. A missing figure
    // counts as 0: `YE` 30 and `CH` 12.5 give 17.5.
    station.nhnd.execute(
        "UPDATE yejung SET JAN = ROUND(COALESCE(YE, 0) - COALESCE(CH, 0), 2) WHERE DATE = ? AND CODE = ?",
        {plan.value(DATE), plan.value(CODE)});
    station.chul_yejung.requery();
}

} // namespace remicon
