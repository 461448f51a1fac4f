/*
 * Changes tickets that are already stored: corrections of status, reprints, modified issues and
 * edits of single fields. Each goes through `change_ticket`, which locks the server's row, lets
 * the caller's function alter a copy, and re-reads the day afterwards. Within it the order is the
 * same: alter the copy, check it with `as_shown`, make the other checks, write, then bring the
 * plan totals up to date. A refusal comes back as a value in `TicketChange`, along with the rows
 * needed to explain it.
 */
#include "tickets/corrections.h"

#include "frame/unprinted_tickets.h"
#include "platform/text/codepage.h"
#include "schema/ticket_status.h"
#include "tickets/printing.h"
#include "tickets/ticket_store.h"

#include <ranges>

namespace remicon {
namespace {

using namespace songjang;

/// Runs `work` on the server's version of the ticket, in one transaction. It must refuse before it writes.
TicketChange change_ticket(Station& station, const Row& ticket,
                           const std::function<Refusal(Transaction&, const Row& before, Row& after)>& work) {
    const TicketChange result = transact(station.nhnd, [&](Transaction& tx) -> TicketChange {
        const std::optional<Row> stored = lock_ticket(tx, ticket);
        if (!stored)
            return {Refusal::TicketGone, Row(), Row(), ticket};
        // Both rows start as the server's version, not the screen's. `work` alters only `after`,
        // so their difference is exactly what would be written.
        TicketChange change{Refusal::None, *stored, *stored, ticket};
        change.refusal = work(tx, change.before, change.after);
        return change;
    });
    // Done after a refusal as well, so that the operator sees what the server holds now.
    reread_day(station);
    return result;
}

/// Whether `after` may be written over the server's ticket `before`: only while it is still the ticket that the
/// screen showed, or when nothing would be written anyway. Running figures that another station has renumbered count
/// only where `after` would write over them.
Refusal as_shown(const Row& shown, const Row& before, const Row& after) {
    // Needs `after` with its changes already made, and must run before the update. Say a running
    // figure was shown as 3 and the server now has 4: an `after` that keeps 4 passes, one that
    // puts 5 there is refused.
    const Fields written = after.differences(before);
    const auto renumbered_and_written = [&](const Field& field) {
        return before.value(field) != shown.value(field) && std::ranges::count(written, field.id(), &Field::id);
    };
    return written.empty() || (changed_elsewhere(shown, before).empty() &&
                               std::ranges::none_of(running_figures(), renumbered_and_written))
               ? Refusal::None
               : Refusal::ChangedElsewhere;
}

/// A ticket's field as the office calls it.
QString caption_of(const Field& field) {
    static const std::vector<std::pair<Field, const char*>> captions{
        {DATE, "일자"},       {CONO, "송장번호"},  {CODE, "예정번호"},   {SCODE, "거래처코드"},
        {SAHO, "거래처명"},   {HCODE, "현장코드"}, {HYUN, "현장명"},     {BCODE, "규격코드"},
        {BHAP, "규격명"},     {TIME, "출하시간"},  {CNO, "차번호"},      {NAME, "기사명"},
        {LUBE, "출하량"},     {NUGE1, "차대수"},   {NUGE2, "출하누계"},  {BNO, "호기"},
        {CHEK_CONT, "구분"},  {CHEK, "상태 번호"}, {REMK, "비고"},       {GOL, "골재"},
        {SIMEN, "시멘트"},    {PRT, "송장종류"},   {MOLTAL, "몰탈비율"}, {M_BCODE, "몰탈규격코드"},
        {M_BHAP, "몰탈규격"}, {MOLLUBE, "몰탈량"}};
    // Found by field id; a field without a caption goes by its own name.
    const auto found = std::ranges::find(captions, field.id(), [](const auto& each) { return each.first.id(); });
    return found == captions.end() ? field.name() : QString(found->second);
}

QString shown_value(const Field& field, const Value& value) {
    const QString text = field.show(value).trimmed();
    return text.isEmpty() ? "(없음)" : text;
}

/// One line for each field that another station has changed, the status word standing for its code.
QString what_changed(const Row& shown, const Row& stored) {
    constexpr int most = 8;
    Fields changed = shown.differences(stored);
    // The code's line is dropped only if the status word has changed too. A code that changed
    // alone keeps its line, or the change would go unmentioned.
    if (std::ranges::count(changed, CHEK_CONT.id(), &Field::id))
        std::erase_if(changed, [](const Field& field) { return field.id() == CHEK.id(); });
    QStringList lines;
    for (const Field& field : changed | std::views::take(most))
        lines << caption_of(field) + ": " + shown_value(field, shown.value(field)) + " → " +
                     shown_value(field, stored.value(field));
    // With ten changed fields, eight are listed and this line reports the other 2.
    if (changed.size() > most)
        lines << QString("그 밖에 %1개 항목").arg(changed.size() - most);
    return lines.join(u'\n');
}

// Alters only the row in memory; writing is left to the caller. Where a correction has already
// been made, the row stays as it is, and `as_shown` then passes it because nothing would be
// written.
Refusal apply(Correction correction, CorrectionStyle style, const QString& reason, Row& ticket) {
    switch (correction) {
    case Correction::Delete:
        if (!status::deleted.has_word(ticket) || status::is_trip(ticket))
            status::deleted.apply_to(ticket);
        break;
    case Correction::Return:
        // A ticket already returned keeps its first reason, since REMK is set only together with
        // the status.
        if (!status::returned.has_word(ticket) || status::is_trip(ticket))
            status::returned.apply_to(ticket).set(REMK, reason);
        break;
    case Correction::Restore:
        // A ticket that counts as a trip is left alone, unless the style also allows a trip-only
        // one to be restored.
        if (!status::is_trip(ticket) || (style.restores_trip_only && status::trip_only.has_code(ticket)))
            status::restored.apply_to(ticket);
        break;
    case Correction::Reprint:
        status::reprinted.apply_to(ticket);
        break;
    case Correction::Modify:
        status::modified.apply_to(ticket);
        break;
    case Correction::TripOnly:
        status::trip_only.apply_to(ticket);
        break;
    case Correction::SwapUnit:
        // This case has to stay last or get braces of its own: C++ does not allow a later `case`
        // label to jump past the initialised `unit`.
        const int unit = leading_number(ticket[BNO]);
        if (unit < 1 || unit > 8)
            return Refusal::NoPartnerUnit;
        // Units are paired 1-2, 3-4, 5-6 and 7-8, so 3 becomes 4 and 4 becomes 3. Swapping twice
        // gives the first unit back.
        status::unit_swapped.apply_to(ticket).set(BNO, QString::number(unit % 2 == 0 ? unit - 1 : unit + 1));
        break;
    }
    return Refusal::None;
}

bool takes_anothers_number(Transaction& tx, const Row& before, const Row& after) {
    // Looked up only if the date or number has changed; otherwise the row found would be the
    // ticket itself. For the same reason it must be asked before the update.
    return (before[DATE] != after[DATE] || before[CONO] != after[CONO]) && tx->refetch(table(), after);
}

// Call it after the update. A ticket moved from plan 5 to plan 7 has 7 totalled first and then 5,
// which has lost it; when date and plan are unchanged, one run is enough.
void retotal_both(Transaction& tx, const Row& before, const Row& after) {
    retotal_plan(tx, after[DATE], after[CODE]);
    if (before[DATE] != after[DATE] || before[CODE] != after[CODE])
        retotal_plan(tx, before[DATE], before[CODE]);
}

/// The buffer holds texts as they can be printed. One that was not edited keeps its stored form.
void take_buffer(Row& ticket, const Row& buffer) {
    const Row stored = ticket;
    ticket.copy_shared(buffer);
    // If the printable form of the stored text equals what the buffer holds, the operator did not
    // edit it, and the stored text is put back. Without this, merely passing through the buffer
    // would count as a change and be written.
    for (const Field& field : stored.differences(ticket))
        if (field.type() == Type::Text &&
            Value(printable(std::get<QString>(stored.value(field)))) == ticket.value(field))
            ticket.copy(stored, {field});
}

} // namespace

QString refusal_text(Refusal refusal) {
    switch (refusal) {
    case Refusal::TicketGone:
        return "송장을 찾을 수 없습니다. 다른 곳에서 지웠거나 바꾸었습니다.";
    case Refusal::NoPartnerUnit:
        return "호기가 1~8이 아닌 송장은 호기를 수정할 수 없습니다.";
    case Refusal::NoSuchPlan:
        return "등록되지 않은 예정 번호입니다.";
    case Refusal::NotOnAnyTicket:
        return "예정작업후 다시 작업해주세요!!!";
    case Refusal::NumberTaken:
        return "그 날짜에 같은 번호의 송장이 이미 있습니다.";
    case Refusal::NoDate:
        return "송장의 일자를 입력하세요.";
    case Refusal::NotATrip:
        return "이미 삭제 또는 회차 처리된 송장입니다.";
    case Refusal::ChangedElsewhere:
        return "다른 곳에서 이 송장을 고쳤으므로 아무것도 저장하지 않았습니다.";
    case Refusal::None:
        break;
    }
    return {};
}

// For a ticket changed elsewhere it adds the ticket's number and each changed field, from what the
// screen showed to what the server holds. Other refusals need only their fixed text.
QString refusal_text(const TicketChange& change) {
    if (change.refusal != Refusal::ChangedElsewhere)
        return refusal_text(change.refusal);
    return refusal_text(change.refusal) + "\n\n" + QString("송장 %1번").arg(change.shown[CONO]) + "\n" +
           what_changed(change.shown, change.before) + "\n\n송장을 다시 확인한 후 작업하세요.";
}

TicketChange correct_ticket(Station& station, const Row& ticket, Correction correction, CorrectionStyle style,
                            const QString& reason) {
    const bool reaches_plan =
        correction == Correction::Delete || correction == Correction::Return || correction == Correction::Restore;
    const TicketChange change = change_ticket(station, ticket, [&](Transaction& tx, const Row& before, Row& after) {
        // Judged by the server's row, as the screen may still show a trip that another station has
        // deleted.
        if (style.trips_only && !status::is_trip(before))
            return Refusal::NotATrip;
        if (const Refusal refusal = apply(correction, style, reason, after); refusal != Refusal::None)
            return refusal;
        if (const Refusal refusal = as_shown(ticket, before, after); refusal != Refusal::None)
            return refusal;
        tx->update(table(), before, after);
        // The plan is touched only if the status code really changed, so repeating a deletion does
        // not take the load off twice.
        if (reaches_plan && before[CHEK] != after[CHEK]) {
            if (style.totals == CorrectionStyle::Retotal)
                retotal_plan(tx, after[DATE], after[CODE]);
            else
                adjust_plan(tx, after, status::is_trip(after) - status::is_trip(before));
        }
        return Refusal::None;
    });
    // A deleted ticket, or one whose load came back, no longer waits for its paper.
    if (!change.refused() && status::is_trip(change.before) && !status::is_trip(change.after))
        ticket_withdrawn(station, change.after[DATE], change.after[CONO]);
    return change;
}

// Goes through the checks twice. The first `change_ticket` is a trial that writes nothing; the
// second, inside `correct_ticket`, stores the mark, and its result is the one returned after
// printing.
TicketChange reprint_ticket(Station& station, const Row& ticket, CorrectionStyle style) {
    // Asked first, so that only a ticket that may be marked is printed; marked only once it has been.
    const TicketChange marked = change_ticket(station, ticket, [&](Transaction&, const Row& before, Row& after) {
        if (style.trips_only && !status::is_trip(before))
            return Refusal::NotATrip;
        status::reprinted.apply_to(after);
        return as_shown(ticket, before, after);
    });
    if (marked.refused())
        return marked;
    // Filled from `marked.after`, so the paper already carries the reprint status that is stored
    // only afterwards.
    fill_buffer(station, manual_buffer, marked.after, previous_truck(station.nhnd, marked.after));
    print_ticket(station, manual_buffer, PrintRoute::Reprint);
    return correct_ticket(station, ticket, Correction::Reprint, style);
}

void load_for_modified_issue(Station& station, const Row& ticket) {
    fill_buffer(station, manual_buffer, ticket, previous_truck(station.nhnd, ticket));
    // A ticket names its materials without their codes. Those of an earlier ticket would replace the names as soon as
    // the operator passes through their boxes.
    const std::optional<Row> aggregate = station.gol.find(equals(goljae::GOL, ticket[GOL]));
    const std::optional<Row> cement = station.siment.find(equals(siment::SIMENT, ticket[SIMEN]));
    // Read after `fill_buffer`, so that the update starts from the newly filled record. A material
    // whose name is not found gets an empty code, which also clears the earlier ticket's.
    const Row record = station.song3_prt.first();
    station.song3_prt.update(record, Row(record)
                                         .set(print_buffer::GNO, aggregate ? (*aggregate)[goljae::GNO] : QString())
                                         .set(print_buffer::SNO, cement ? (*cement)[siment::SNO] : QString()));
}

TicketChange store_modified_issue(Station& station, const Row& ticket) {
    const Row buffer = station.song3_prt.first();
    return change_ticket(station, ticket, [&](Transaction& tx, const Row& before, Row& after) {
        // The order matters: the buffer is laid over the server's row first, then untouched
        // running figures are put back, and only then can `as_shown` judge what would really be
        // written.
        take_buffer(after, buffer);
        // Running figures that the operator left as loaded keep what another station may have renumbered them to.
        for (const Field& field : running_figures())
            if (after.value(field) == ticket.value(field))
                after.copy(before, {field});
        if (const Refusal refusal = as_shown(ticket, before, after); refusal != Refusal::None)
            return refusal;
        if (!after[DATE].isValid())
            return Refusal::NoDate;
        const auto same_order = [&](const Row& each) {
            return each[SCODE] == after[SCODE] && each[HCODE] == after[HCODE] && each[BCODE] == after[BCODE];
        };
        // At least one ticket found under the plan number must have the same customer, site and
        // mix. If none is found at all, `none_of` is true and the change is refused as well.
        if (std::ranges::none_of(lock_tickets(tx, before[DATE], after[CODE]), same_order))
            return Refusal::NotOnAnyTicket;
        if (takes_anothers_number(tx, before, after))
            return Refusal::NumberTaken;
        // `before` is passed along because `after` may carry another date or number than the
        // stored row.
        tx->update(table(), before, after);
        retotal_both(tx, before, after);
        return Refusal::None;
    });
}

TicketChange edit_ticket(Station& station, const Row& ticket, const Row& edited, const Fields& fields) {
    return change_ticket(station, ticket, [&](Transaction& tx, const Row& before, Row& after) {
        // Only the listed fields are taken over; whatever else differs in `edited` is ignored.
        after.copy(edited, fields);
        if (const Refusal refusal = as_shown(ticket, before, after); refusal != Refusal::None)
            return refusal;
        if (takes_anothers_number(tx, before, after))
            return Refusal::NumberTaken;
        const bool other_plan = before[CODE] != after[CODE], other_quantity = before[LUBE] != after[LUBE];
        // The new plan must exist and is locked before the ticket is moved to it. An unchanged
        // plan number is not looked up.
        if (other_plan && !lock_plan(tx, after[DATE], after[CODE]))
            return Refusal::NoSuchPlan;
        tx->update(table(), before, after);
        // Follows the update, so that the new quantity is counted. A changed quantity renews the
        // running figures and the plan totals; a changed plan number alone renews just the totals.
        if (other_quantity)
            accumulate_tickets(tx, after[DATE], after[CODE], false);
        if (other_quantity || other_plan)
            retotal_both(tx, before, after);
        return Refusal::None;
    });
}

// The outcome of the attempt is not passed on; callers report the result of the ticket change
// itself.
void reread_day(Station& station) {
    station.user.attempt([&] {
        station.chul_song.requery();
        station.chul_yejung.requery();
    });
}

} // namespace remicon
