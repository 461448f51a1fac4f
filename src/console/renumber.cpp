/*
 * Moves a plan to a free number in two stages: one transaction changes the plan with its songjang
 * and wator rows, and once that has succeeded the queued orders of both units are changed in
 * memory and two of the station's views are queried again. A refusal is returned as text before
 * any queue is touched.
 */
#include "console/renumber.h"

#include "tickets/ticket_store.h"

namespace remicon {

QString renumber_plan(Station& station, Dispatch& dispatch, const Row& plan, int number) {
    const int old_number = plan[yejung::CODE];
    const QDate date = plan[yejung::DATE];
    if (number == old_number)
        return {};
    if (number < 1 || number > 99)
        return "예정 번호는 1부터 99까지입니다.";

    const bool was_free = transact(station.nhnd, [&](Transaction& tx) {
        // A plan that already holds the new number ends the transaction before anything is
        // written.
        if (lock_plan(tx, date, number))
            return false;
        tx->update(yejung::table(), plan, Row(plan).set(yejung::CODE, number));
        // In the order of the question marks: new number, date, old number.
        const Parameters move{Decimal(number), date, Decimal(old_number)};
        tx->execute("UPDATE songjang SET CODE = ? WHERE DATE = ? AND CODE = ?", move);
        tx->execute("UPDATE wator SET CODE = ? WHERE wDate = ? AND CODE = ?", move);
        return true;
    });
    if (!was_free)
        return QString("%1번은 이미 있는 예정 번호입니다.").arg(number);

    // The queues hold only numbers. While another day is being looked at, they mean today's plans, not these.
    const auto is_its_order = [&](const Queue::Slot& each) {
        return !Queue::is_free(each.row) && each.row[ch_ip::code] == old_number &&
               (date == station.clock.today() || each.row[ch_ip::hyun] == plan[yejung::HYUN].trimmed());
    };
    for (const int unit : {1, 2})
        dispatch.unit(unit).queue.change([&](Queue::Slots& all) {
            for (Queue::Slot& each : all | std::views::filter(is_its_order))
                each.row.set(ch_ip::code, number);
        });
    station.chul_song.requery();
    station.chul_yejung.requery();
    return {};
}

} // namespace remicon
