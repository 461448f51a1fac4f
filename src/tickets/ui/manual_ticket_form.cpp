/*
 * Runs one form over the manual print buffer for two purposes. Its boxes are bound to the buffer,
 * and the code boxes commit their text there before BufferLookUps works on it. A free issue prints
 * from the buffer and stays open for the next; a modified issue first stores the ticket, then
 * refills the buffer from the stored row, prints and closes. Two station modes tell which of the
 * two is going on while the form exists.
 */
#include "tickets/ui/manual_ticket_form.h"

#include "platform/base/guard.h"
#include "platform/forms/layout.h"
#include "platform/forms/messages.h"
#include "platform/forms/text_box.h"
#include "platform/text/dates.h"
#include "tickets/printing.h"
#include "tickets/ui/correction_steps.h"
#include "tickets/ui/layout_maintenance.h"
#include "tickets/ui/ticket_look_ups.h"

namespace remicon {
namespace {

using namespace print_buffer;
using LookUp = void (BufferLookUps::*)(BufferLookUps::How);

// A null ticket is what makes it a free issue. Otherwise the pointer belongs to the caller, whose
// row has to outlive the form.
class ManualTicketForm : public Form {
public:
    /// With a ticket it is a modified issue, which leaves the written ticket there.
    ManualTicketForm(Station& station, QWidget* opener, Row* ticket)
        : Form(opener, "zepo_song", "송장관리"), m_station(station), m_buffer(station.song3_prt), m_ticket(ticket),
          m_lock(station, !ticket || station.config.is_status_station()), m_look_ups(station, this) {
        // Read anew before the boxes are made, as they are bound to this table and the handlers
        // below work on its first row.
        m_buffer.requery();
        m_buffer.go_first();
        auto* leave = Button::with_icon("Command2", "close", "임의 발행 종료");
        leave->setFocusPolicy(Qt::NoFocus); // Leaving an empty code box would open its picker.
        auto* print_button = new Button("Command1", "송장 인쇄");
        auto* copies = (new TextBox("text26", 2))->display();
        copies->set_string("1");
        Down({Across{m_title, stretch(), leave}, order_boxes(), Across{load_boxes(), grow(mix_boxes())},
              Across{labelled("출하자", (new TextBox("text25", hoching::출하자))->bound_to(station.hoching)), stretch(),
                     copies, print_button}},
             8)
            .fill(this, 12);
        setMinimumWidth(700);
        // Has to wait until the boxes stand, and settles PRT before anything is printed.
        show_kind();
        leave->pushed.on(this, [this] { reject(); });
        escaped.on(this, [this] { reject(); });
        print_button->pushed.on(this, [this] { print(); });
        print_button->right_clicked.on(this, [this] { maintain_ticket_layouts(m_station, this); });
        // Exactly one of the two is set, by whether there is a ticket.
        station.modes.수정발행 = ticket != nullptr;
        station.modes.임의발행 = ticket == nullptr;
    }

    // Cleared here rather than in the handlers, so that printing, leaving and Escape all end the
    // mode.
    ~ManualTicketForm() override { m_station.modes.수정발행 = m_station.modes.임의발행 = false; }

private:
    TextBox* box(const QString& name, const Field& field, const Mask& mask = {}) {
        return (new TextBox(name, field, mask))->bound_to(m_buffer);
    }
    TextBox* name_box(const QString& name, const Field& field) { return box(name, field)->display()->stretching(); }

    // The routines are given no text, only how to look up, so the box must reach the buffer first.
    // When the commit returns false, no look-up runs.
    void look_up(TextBox* code, LookUp routine, BufferLookUps::How how) {
        if (code->commit())
            (m_look_ups.*routine)(how);
    }

    /// A double-click opens its picker; leaving it looks its code up.
    TextBox* code_box(const QString& name, const Field& field, LookUp routine, const Mask& mask = {}) {
        TextBox* code = box(name, field, mask);
        code->double_clicked.on(this, [=, this] { look_up(code, routine, BufferLookUps::InPicker); });
        code->left.on(this, [=, this] { look_up(code, routine, BufferLookUps::ByCode); });
        return code;
    }

    // Adds to whatever the box does already: the site and mix boxes also look up on leaving,
    // through code_box. A key other than these two is not taken.
    TextBox* with_function_keys(TextBox* code, LookUp routine) {
        code->key_pressed.on(this, [=, this](KeyPress& press) {
            if (press.take(Qt::Key_F2))
                look_up(code, routine, BufferLookUps::InPicker);
            else if (press.take(Qt::Key_F5))
                look_up(code, routine, BufferLookUps::ByCode);
        });
        return code;
    }

    /// Unlike the others, it can be passed by Tab or an arrow without a look-up while it holds the code it had.
    TextBox* customer_box() {
        constexpr LookUp routine = &BufferLookUps::customer;
        TextBox* code = with_function_keys(box("text2", SCODE), routine);
        code->double_clicked.on(this, [=, this] { look_up(code, routine, BufferLookUps::InPicker); });
        // textEdited comes from the user's typing and not from text set by the program, so a code
        // filled in by a look-up does not ask for another.
        connect(code, &QLineEdit::textEdited, this, [this] { m_customer_wanted = true; });
        // Return is noted but not taken, so it still does what it does in other boxes. The |=
        // keeps an earlier wish when another key follows.
        code->key_pressed.on(this, [this](KeyPress& press) { m_customer_wanted |= press.key == Qt::Key_Return; });
        code->left.on(this, [=, this] {
            // The exchange stands first so that each leaving uses the wish up. Type a code and
            // press Tab, and it is looked up; pass through again and it is not. An empty box is
            // looked up every time.
            if (std::exchange(m_customer_wanted, false) || code->string().isEmpty())
                look_up(code, routine, BufferLookUps::ByCode);
        });
        return code;
    }

    QWidget* order_boxes() {
        TextBox* date = box("text1", DATE, "9999.99.99");
        date->entered.on(this, [this] { m_title->setText(m_ticket ? "수정발행" : "임의발행"); });
        start_in(date);
        TextBox* site = with_function_keys(code_box("text4", HCODE, &BufferLookUps::site), &BufferLookUps::site);
        // The names belong to the code that stood here, so they go at the first keystroke and do
        // not stay beside a different one.
        connect(site, &QLineEdit::textEdited, this,
                [this] { guard(this, [this] { m_look_ups.forget_customer_and_site_name(); }); });
        return framed({},
                      Columns{{"일    자", date, "송장번호", box("text23", CONO, "9999")->display()},
                              {"거래처코드", customer_box(), "거래처명", name_box("text3", SAHO)},
                              {"현장코드", site, "현장명", name_box("text5", HYUN)}},
                      10);
    }

    QWidget* load_boxes() {
        TextBox* time = box("text6", TIME, "9999");
        // Puts in the present time. What was typed is committed first, so that the clock's value
        // is the one written last.
        time->double_clicked.on(this, [this, time] {
            time->commit();
            m_buffer.update(m_buffer.first(), TIME, hhmm(m_buffer.first()[DATE], m_station.clock.now()));
        });
        return framed({},
                      Columns{{"출하시간", time},
                              {"차 번 호", Across{code_box("text7", CNO, &BufferLookUps::truck, "XXXX"),
                                                  box("text27", CARNUM)->tip("타사 차량 표시")}},
                              {"기사명", box("text8", NAME)->display()},
                              {"차대수", box("text9", NUGE1, "9999")},
                              {"출 하 량", box("text10", LUBE, "9999.99")},
                              {"출하누계", box("text11", NUGE2, "9999.99")},
                              {"예정번호", box("text24", CODE, "99")}},
                      10);
    }

    QWidget* mix_boxes() {
        TextBox* mix = with_function_keys(code_box("text14", BCODE, &BufferLookUps::mix), &BufferLookUps::mix);
        TextBox* kind = box("text17", PRT, "9")->tip("(자사 송장 : 0      타사송장 : 1)");
        // A typed kind is brought to 0 or 1, and named, as soon as the box is left.
        kind->left.on(this, [this] { show_kind(); });
        TextBox* ratio = box("text18", MOLTAL, "9");
        // The mortar look-up runs only on a ratio that was committed; void() is there because both
        // branches need the same type.
        ratio->double_clicked.on(this, [this, ratio] { ratio->commit() ? m_look_ups.mortar() : void(); });
        return framed({},
                      Columns{{"골재코드", code_box("text12", GNO, &BufferLookUps::aggregate, "XX"), "골재명",
                               name_box("text13", GOL)},
                              {"시멘트코드", code_box("text22", SNO, &BufferLookUps::cement, "XX"), "시멘트명",
                               name_box("text21", SIMEN)},
                              {"규격코드", mix, "규격명", name_box("text15", BHAP)},
                              {"송장구분", box("text16", BNO, "9")->tip("1: 일반송장        3:몰탈송장 ")},
                              {"송장종류", kind, m_kind},
                              {"몰탈비율", ratio, "몰탈규격",
                               Across{name_box("text19", M_BHAP), box("text28", M_BCODE, "9-999")->display()}},
                              {"몰탈량", box("text20", MOLLUBE, "9.99")}},
                      10);
    }

    // Any kind other than 0 is stored as 1: a 5 typed into the box becomes 1 and shows as the
    // other company's ticket.
    void show_kind() {
        const bool own = m_buffer.first()[PRT] == 0;
        m_buffer.update(m_buffer.first(), PRT, own ? 0 : 1);
        m_kind->set_string(own ? "자사송장" : "타사송장");
    }

    void print() {
        // Asked before anything is stored, so a No leaves both the ticket and the form as they
        // were.
        if (!ask(this, "송장 인쇄 하시겠습니까?", "종료 확인"))
            return;
        if (m_ticket) {
            // Stored before it is printed, so that paper is never issued for a change that was
            // refused. Refusals other than the two below leave the form open, with what was typed.
            const TicketChange change = store_modified_issue(m_station, *m_ticket);
            if (!went_through(this, change)) {
                // The buffer was loaded from what the other station has replaced: it could only be refused again.
                if (change.refusal == Refusal::ChangedElsewhere || change.refusal == Refusal::TicketGone)
                    reject();
                return;
            }
            *m_ticket = change.after;
            // The key is taken from the stored row, since the edit may have changed it.
            m_station.chul_song.locate_key(m_station.chul_song.key_of(change.after));
        }
        // A stored ticket stands, and its form closes, even if the printer fails.
        m_station.user.attempt([this] {
            // Filled again from the stored row, so that the paper shows what was written, with the
            // truck before it looked up anew.
            if (m_ticket)
                fill_buffer(m_station, manual_buffer, *m_ticket, previous_truck(m_station.nhnd, *m_ticket));
            // A modified issue prints a stored ticket, which stands as unprinted until it is printed.
            const QString waiting = print_ticket(m_station, manual_buffer, PrintRoute::Manual, m_ticket != nullptr);
            // A message from print_ticket takes precedence; an empty one means that the ticket is
            // reported as printed, under the name of its kind.
            m_station.zarvo->show_print_message(
                !waiting.isEmpty() ? waiting : QString(m_buffer.first()[PRT] == 0 ? "자사" : "타사") + "송장 인쇄완료");
        });
        // A free issue stays open here, for the next print.
        if (m_ticket)
            accept();
    }

    Station& m_station;
    LocalTable& m_buffer;
    // The caller's row, overwritten once the change is stored; null for a free issue.
    Row* m_ticket;
    // Given true for each free issue, but for a modified one only at a status station.
    MainFormLock m_lock;
    BufferLookUps m_look_ups;
    // Set by typing or Return in the customer box, and used up when it is left.
    bool m_customer_wanted = false;
    Label* m_title = Label::title("Label1", "임 의 발 행");
    TextBox* m_kind = (new TextBox("text29", 8))->display();
};

} // namespace

void run_free_issue(Station& station, QWidget* opener) {
    ManualTicketForm(station, opener, nullptr).run();
}

// The row returned differs from the loaded one only if print stored a change; closing the form
// earlier returns it as loaded.
Row run_modified_issue(Station& station, QWidget* opener, const Row& ticket) {
    Row result = ticket;
    // Comes before the form is built, because its constructor reads the buffer and shows it.
    load_for_modified_issue(station, result);
    ManualTicketForm(station, opener, &result).run();
    return result;
}

} // namespace remicon
