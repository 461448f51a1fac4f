/*
 * Sends the load of the current ticket to another plan. The form shows the load, takes a plan
 * number and a time, and waits for one key in the confirmation box, which either issues or
 * cancels. Once the diversion is stored, the totals are refreshed and the new ticket is printed
 * through the buffer of the correction screens.
 */
#include "tickets/ui/divert_form.h"

#include "platform/forms/layout.h"
#include "tickets/issue.h"
#include "tickets/plan_corrections.h"
#include "tickets/printing.h"
#include "tickets/ui/correction_steps.h"

namespace remicon {

using namespace songjang;

DivertForm::DivertForm(Station& station, QWidget* opener)
    : Form(opener, "hoycar", "회차발행"), m_station(station),
      m_ticket(station.chul_song.current().value_or(station.chul_song.blank_row())),
      m_target(filled("Text27", CODE, "99")), m_time(new TextBox("Text28", TIME, "XXXX")) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    const auto shown = [this](const QString& caption, const QString& name, const Field& field, const Mask& mask = {}) {
        TextBox* box = filled(name, field, mask)->display();
        return captioned(caption, box->wide(std::min(box->sizeHint().width(), 200)));
    };
    TextBox* confirmation = filled("Text29", BNO, "9");
    m_time->set_string("-");
    QWidget* load = framed(
        "회차할 송장",
        Across({shown("예정", "Text16", CODE, "99"), shown("거래처명", "Text17", SAHO), shown("현장명", "Text18", HYUN),
                shown("배합No", "Text19", BCODE, "9-999"), shown("배합명", "Text20", BHAP, "99-999-99XXX"),
                shown("출하량", "Text21", LUBE, "9.99"), captioned({}, (new TextBox("Text22", 4))->display()),
                shown("차번", "Text23", CNO, "9999"), shown("기사명", "Text24", NAME),
                shown("시간", "Text25", TIME, "XXXX"), shown("호기", "Text26", BNO, "9")},
               3));
    QWidget* target = framed(
        "보낼 예정", Across({labelled("예정번호", m_target), labelled("시간", m_time), labelled("확인", confirmation),
                             new Label("hint", "확인 칸에서 Enter: 발행,  다른 키: 취소"), stretch()},
                            14));
    Down{load, target}.fill(this);
    start_in(m_target);
    confirmation->key_pressed.on(this, [this](KeyPress& press) { confirmation_key(press); });
    escaped.on(this, [this] { reject(); });
}

TextBox* DivertForm::filled(const QString& name, const Field& field, const Mask& mask) const {
    auto* box = new TextBox(name, field, mask);
    box->set_value(m_ticket.value(field));
    return box;
}

void DivertForm::confirmation_key(KeyPress& press) {
    // Modifier keys also arrive as key presses; without this line, touching Shift would cancel the
    // form.
    if (press.key == Qt::Key_Shift || press.key == Qt::Key_Control || press.key == Qt::Key_Alt)
        return;
    press.taken = true;
    // The target box starts with the ticket's own plan, so Enter without a new number cancels: a
    // load of plan 5 cannot be sent to plan 5.
    if (press.key == Qt::Key_Return && m_target->whole() != m_ticket[CODE])
        divert();
    else
        reject();
}

void DivertForm::divert() {
    const QString time = ticket_time(m_time->string(), {}, m_ticket[DATE], m_station.clock.now());
    const Diversion diversion = divert_load(m_station, m_ticket, m_target->whole(), time);
    if (diversion.refusal == Refusal::ChangedElsewhere) {
        // The same row is given as before and after, and the ticket shown here goes along for the
        // message to compare with.
        went_through(this, TicketChange{diversion.refusal, diversion.found, diversion.found, m_ticket});
        return reject(); // Its boxes show a load that is no longer so.
    }
    if (!went_through(this, diversion.refusal))
        return focus(m_target);
    // The diversion is already stored, so a failure in the totals or the printer must not keep the
    // form open and invite a second issue. The buffer is filled first because printing reads it.
    m_station.user.attempt([&] {
        m_station.zarvo->tot_yejung();
        fill_buffer(m_station, manual_buffer, diversion.ticket, diversion.previous_truck);
        print_ticket(m_station, manual_buffer, PrintRoute::Reprint);
    });
    accept();
}

} // namespace remicon
