/*
 * Takes one correction from the key press to its outcome: key to correction, question, storing,
 * and the message when it is refused. A single table links keys, corrections and questions, so the
 * screens cannot drift apart. The result carries the ticket before and after, and callers compare
 * the two to decide what else must be refreshed.
 */
#include "tickets/ui/correction_steps.h"

#include "platform/forms/messages.h"
#include "schema/ticket_status.h"
#include "tickets/ui/manual_ticket_form.h"

namespace remicon {
namespace {

struct Offer {
    Correction correction;
    Qt::Key key;
    const char* question;
};

// Every correction needs its row here: confirm uses the row that it finds without checking that
// there is one.
constexpr Offer offers[] = {{Correction::Delete, Qt::Key_Delete, "삭제 하시겠습니까?"},
                            {Correction::Restore, Qt::Key_Insert, "복구 하시겠습니까?"},
                            {Correction::Return, Qt::Key_F2, "회차 처리 하시겠습니까?"},
                            {Correction::Reprint, Qt::Key_F3, "재발행 하시겠습니까?"},
                            {Correction::Modify, Qt::Key_F4, "수정발행 하시겠습니까?"},
                            {Correction::SwapUnit, Qt::Key_F5, "호기 수정 하시겠습니까?"},
                            {Correction::TripOnly, Qt::Key_F6, "탕수 수정 하시겠습니까?"}};

} // namespace

std::optional<Correction> correction_for(KeyPress& press) {
    for (const Offer& offer : offers)
        if (press.take(offer.key))
            return offer.correction;
    return std::nullopt;
}

bool confirm(QWidget* screen, Correction correction) {
    return ask(screen, std::ranges::find(offers, correction, &Offer::correction)->question);
}

bool went_through(QWidget* screen, Refusal refusal) {
    // This one refusal is told without the stop icon; all the others get it.
    if (refusal == Refusal::NotOnAnyTicket)
        tell(screen, refusal_text(refusal));
    else if (refusal != Refusal::None)
        tell(screen, refusal_text(refusal), "확인", Icon::Stop);
    return refusal == Refusal::None;
}

bool went_through(QWidget* screen, const TicketChange& change) {
    if (change.refusal != Refusal::ChangedElsewhere)
        return went_through(screen, change.refusal);
    tell(screen, refusal_text(change), "확인", Icon::Stop);
    return false;
}

TicketChange carry_out(Station& station, QWidget* screen, Row ticket, Correction correction, CorrectionStyle style,
                       const QString& reason) {
    if (correction == Correction::Reprint) {
        // A reprint goes its own way and returns early, so neither the reason nor the steps for a
        // modified issue touch it.
        const TicketChange change = reprint_ticket(station, ticket, style);
        went_through(screen, change);
        return change;
    }
    TicketChange change = correct_ticket(station, ticket, correction, style, reason);
    // After a refusal nothing more may happen; above all, the manual-ticket form must not open.
    if (!went_through(screen, change))
        return change;
    if (correction == Correction::Modify)
        change.after = run_modified_issue(station, screen, change.after);
    return change;
}

void del_input(Station& station, QWidget* screen, Correction correction) {
    const std::optional<Row> ticket = station.chul_song.current();
    if (!ticket || !confirm(screen, correction))
        return;
    const TicketChange change =
        carry_out(station, screen, *ticket, correction,
                  {.totals = CorrectionStyle::AdjustByOne, .restores_trip_only = false}, "임의 회차");
    // The totals are recomputed only when the watched field has really changed: CHEK for a return
    // or a restore, CHEK_CONT for a deletion. The other corrections do not recompute them here.
    const bool by_status = correction == Correction::Return || correction == Correction::Restore;
    if ((by_status && change.changed(songjang::CHEK)) ||
        (correction == Correction::Delete && change.changed(songjang::CHEK_CONT)))
        station.zarvo->tot_yejung();
}

GridColumn with_print_state(const Station& station, GridColumn status) {
    // The station is held by reference and asked whenever a cell is computed, so it must outlive
    // the column.
    status.computed = [&station](const Row& ticket) -> Value {
        // A deleted or returned ticket keeps its word, as another station may have made it so.
        if (status::is_trip(ticket) && station.notices.is_unprinted(ticket[songjang::DATE], ticket[songjang::CONO]))
            return QString("미인쇄");
        return ticket.value(songjang::CHEK_CONT);
    };
    // A status column 36 wide grows to 44, while a wider one keeps its width.
    return status.wide(std::max(status.width, 44)).whole_text();
}

Button* quit_button() {
    return Button::with_icon("Command1", "close", "출하관리 프로그램을 끝냄니다.");
}

void on_escape_outside_controls(Form& form, std::function<void()> handler) {
    // Without a focus policy a click on the background would not give the form the focus.
    form.setFocusPolicy(Qt::ClickFocus);
    form.escaped.on(&form, [&form, handler = std::move(handler)] {
        // While a control has the focus, Esc is left to that control.
        if (!form.focusWidget() || form.focusWidget() == &form)
            handler();
    });
}

} // namespace remicon
