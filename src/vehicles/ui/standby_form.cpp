/*
 * Runs the register screen of the truck database. Selecting a row puts its number in m_truck,
 * which the calendar and the day-row editor read, and then refreshes the day's status, the totals
 * and the buttons. Changes go either to the register itself or to the truck's day row, and the
 * register is read again after trucks are added or removed. While the form is open the host's
 * standby timer is stopped; closing reloads the host's list before the timer starts again.
 */
#include "vehicles/ui/standby_form.h"

#include "frame/ui/cell_overlays.h"
#include "platform/forms/browse_window.h"
#include "platform/forms/layout.h"
#include "platform/forms/messages.h"
#include "platform/forms/overlay.h"
#include "vehicles/ui/truck_screens.h"

namespace remicon {
namespace {

using namespace car_work;
using truck_car::carindex, truck_car::carnumber, truck_car::idcardno;

constexpr int status_column = 4;
constexpr int settable_statuses = 4; // Only the day-row editor cancels.

// Gives the word for the first four codes and an empty string for any other, such as a cancelled
// row.
QString word_of(const Row& day) {
    for (int position = 0; position < settable_statuses; ++position)
        if (day[carstatus].trimmed() == truck_status::code(position))
            return truck_status::words()[position];
    return {};
}

} // namespace

// Takes the main form lock first, as a member, and then sets the mode flag, stops the timer and
// shows the loading sign. The destructor undoes the three calls, and the lock goes last because
// members are destroyed after the destructor body.
StandbyForm::Pause::Pause(Station& station, StandbyHost& host) : m_station(station), m_host(host), m_lock(station) {
    station.modes.귀착작업 = true;
    host.enable_standby_timer(false);
    host.show_loading(true);
}

StandbyForm::Pause::~Pause() {
    m_station.modes.귀착작업 = false;
    m_host.show_loading(false);
    m_host.enable_standby_timer(true);
}

// The pause is engaged before the two views are constructed, so the host is already still when
// they are set up. The layout must come before the lists are bound, and both before the first
// selection, which writes to widgets and to m_status_list.
StandbyForm::StandbyForm(Station& station, StandbyHost& host, QWidget* opener, const QString& truck)
    : Form(opener, "CAR대기_DISP", " 대기 차량 관리"), m_station(station), m_host(host),
      m_pause(std::in_place, station, host), m_c_TCar(station.truck_views, truck_car::table()),
      m_c_TCarTagLog(station.truck_views, car_tag_log::table(), {"LTRIM(RTRIM(carno)) = 'Error'"}) {
    lay_out();
    bind_lists();
    read_register();
    headerclick(column_name(0));
    m_c_TCarTagLog.requery();
    station.user.attempt([this] { m_marker.emplace(m_station.folder.path("CARDISP.$$$"), "Ye_R"); });
    if (!m_c_TCar.locate(equals(carno, truck.trimmed())))
        m_c_TCar.go(-1);
    afterrowcolchange();
    if (const std::optional<QString> start_car = read_start_car(station))
        m_start_car->set_string(*start_car);
    start_in(m_list);

    m_count->double_clicked.on(this, [this] { stamp_change(m_station); });
    m_editor->finished.on(this, [this] { focus(m_list); });
    escaped.on(this, [this] { accept(); });
    // The order matters: the host's list is reloaded while the pause still holds, and only then
    // does resetting it restart the timer. Resetting here also frees the host without waiting for
    // the form object to be destroyed.
    closed.on(this, [this] {
        m_marker.reset();
        m_station.user.attempt([this] { m_host.init_standby_list(); });
        m_pause.reset();
    });
}

void StandbyForm::lay_out() {
    // The register is reread only when the rotation reports success, since otherwise there is no
    // new order to show.
    Button* rotate = button("cmd시작차량정렬", "시작차량정렬", [this] {
        if (rotate_to_start_car(m_station, m_start_car->string()))
            m_c_TCar.requery();
    });
    auto* totals_caption = new Label("totals", "상   태   일계    월계    년계");
    const Across totals({m_state->wide(84), m_day_total->wide(44), m_month_total->wide(44), m_year_total->wide(48)}, 2);
    QFont spread = totals_caption->font();
    spread.setWordSpacing(3);
    totals_caption->setFont(spread);
    totals_caption->setIndent(20);
    const Down left{grow(m_list), Across{button("Command5", "추가", [this] { add_truck(); }),
                                         button("Command6", "삭제", [this] { delete_truck(); }), m_show_cards,
                                         stretch(), labelled("총         대", m_count)}};
    const Down right{Across{Down{stretch(), m_truck}, Down({totals_caption, totals}, 2), stretch()},
                     Across{m_edit, m_attend, button("Command4", "집계 정리", [this] { _집계정리(); }), stretch()},
                     grow(m_calendar)};
    Down{Across{Label::title("Label1", "대기 차량 현황"), stretch(), labelled("시작 차량번호", m_start_car), rotate,
                gap(12), quit_button_of(this)},
         grow(Across({grow(left), right}, 12))}
        .fill(this);
    resize(880, 600);

    m_card_panel = framed({}, m_cards);
    m_card_panel->setObjectName("Container6");
    m_card_panel->setAutoFillBackground(true);
    m_card_panel->hide();
    // The card panel and the editor both cover exactly the calendar's rectangle, so showing either
    // one hides the calendar behind it.
    for (QWidget* panel : {m_card_panel, static_cast<QWidget*>(m_editor)})
        new Overlay(panel, this, m_calendar, [](QRect calendar) { return calendar; });
}

Button* StandbyForm::button(const QString& name, const QString& caption, std::function<void()> action) {
    auto* made = new Button(name, caption);
    made->pushed.on(this, std::move(action));
    return made;
}

void StandbyForm::bind_lists() {
    m_list->bind(m_c_TCar,
                 {GridColumn{"차번", carno, "9999"}.centred(), GridColumn{"이름", drivername},
                  GridColumn{"기준", carindex, "999"}.editable(), GridColumn{"순번", priororder, "999"}.editable(),
                  GridColumn{"상태", carnumber, {}, [this](const Row& row) { return status_word(row); }}.wide(88),
                  GridColumn{"카드번호", idcardno}.editable()});
    // Each header passes its column name to headerclick, which finds the column again by that
    // name.
    for (int column = 0; column < m_list->column_count(); ++column)
        new MyHeader(m_list, column, [this](const QString& name, const QString&) { headerclick(name); });
    // The list offers the absent word ahead of the status words, so an entry's place in it is one
    // more than the index into truck_status::words.
    m_status_list =
        new Mycombobox(m_list, status_column, QStringList{truck_status::absent_word} + truck_status::words(),
                       [this](int position, const QString&, const QString&) { comboclick(position); });
    new CellList(m_list, status_column, m_status_list);
    m_list->cell_moved.on(this, [this] { afterrowcolchange(); });
    m_list->right_clicked.on(this, [this](int) {
        BrowseWindow(this, m_c_TCar, "c_TCar").run();
        read_register();
        afterrowcolchange();
    });

    m_c_TCarTagLog.set_order({idcardno});
    m_cards->bind(m_c_TCarTagLog, {{"차번", car_tag_log::carno}, {"이름", drivername}, {"카드번호", idcardno}});
    m_cards->show_deletion_marks(true);
    // The log has no key, so a deletion takes every tag of that card with it.
    m_c_TCarTagLog.changed.on(this, [this, known = std::make_shared<int>(0)] {
        // The exchange stores the new size before the reread, so a change raised by the reread
        // itself is compared with the current size and cannot loop. Going from 5 rows to 4
        // triggers a reread; a further change at 4 does not. The count starts at 0, so the first
        // load is not taken for a deletion.
        if (std::exchange(*known, m_c_TCarTagLog.size()) > m_c_TCarTagLog.size())
            m_c_TCarTagLog.requery();
    });
}

// The loading sign set by the pause goes once the form is on screen. If the form never gets that
// far, the pause's destructor removes it.
void StandbyForm::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    m_host.show_loading(false);
}

void StandbyForm::read_register() {
    open_truck_views(m_station);
    m_c_TCar.requery();
    m_count->set_string(truck_count_text(m_c_TCar.size()));
}

// The truck number must be set first, because the calendar totals at the end are computed for the
// truck in that box. The row is looked up for the calendar's date, not necessarily the working
// day. Without a selected truck the number is empty and the lookup runs with that.
void StandbyForm::afterrowcolchange() {
    const std::optional<Row> truck = m_c_TCar.current();
    const QString number = truck ? (*truck)[carno] : QString();
    m_truck->set_string(number);
    const std::optional<Row> day = day_row(m_station, m_calendar->date(), number);
    // A missing row is replaced by a blank one, so the totals of the previously selected truck do
    // not stay on display.
    show_totals(day ? word_of(*day) : truck_status::absent_word, day.value_or(Row(table().structure)));
    // Exactly one of the two buttons is open: a day row can be edited only if it exists, and
    // attendance registered only if it does not.
    m_edit->setEnabled(day.has_value());
    m_attend->setEnabled(!day);
    m_calendar->_mhab();
    m_calendar->_dhab();
    m_status_words[number] = m_state->string();
    // A word the list does not hold gives index -1, which leaves the box without a selection.
    m_status_list->setCurrentIndex(m_status_list->findText(m_state->string()));
    m_list->viewport()->update();
}

void StandbyForm::show_totals(const QString& state, const Row& day) {
    m_state->set_string(state);
    m_day_total->set_number(day[daytotal]);
    m_month_total->set_number(day[monthtotal]);
    m_year_total->set_number(day[yeartotal]);
}

// The words are collected as rows are selected or set, so a truck that is not in the map yet reads
// as absent.
QString StandbyForm::status_word(const Row& truck) const {
    const auto known = m_status_words.find(truck[carno]);
    return known == m_status_words.end() ? truck_status::absent_word : known->second;
}

// Sorts by the value the column displays, so the status column is ordered by its word and not by
// the register field bound to it. The column is captured by copy, so the sort key does not depend
// on the grid's own column object.
void StandbyForm::headerclick(const QString& column) {
    for (int index = 0; index < m_list->column_count(); ++index) {
        const bool clicked = column == column_name(index);
        m_list->change_column(index, [=](GridColumn& each) { each.header_colour = clicked ? Qt::red : Qt::black; });
        if (clicked)
            m_c_TCar.set_order({SortKey([shown = m_list->column(index)](const Row& row) { return shown.value(row); })});
    }
}

// The displayed word changes at once, before anything is stored. Positions 0 to 3 are then written
// as status codes to the working day's row; higher ones store nothing. A truck without a day row,
// or without a number or driver, is refused.
void StandbyForm::comboclick(int position) {
    const QString truck = m_truck->string();
    if (const std::optional<Row> listed = m_c_TCar.current())
        m_status_words[(*listed)[carno]] = m_status_list->currentText();
    if (position < 0) {
        tell(this, "자료지움.", "확인");
    } else if (position < settable_statuses) {
        const std::optional<Row> day = day_row(m_station, m_station.yydate, truck);
        if (!day)
            tell(this, QString(not_at_work) + "\n출근 확인을 먼저 해주세요.", "확인");
        else if (require_truck_and_driver(this, (*day)[carno], (*day)[drivername]))
            tell_saved(this, change_day_row(m_station, truck,
                                            [&](Row& row) { row.set(carstatus, truck_status::code(position)); }));
    }
    focus(m_list);
}

// The editor's init takes the truck from m_truck, so the selection has to be in that box
// beforehand.
void StandbyForm::edit_day() {
    m_editor->show();
    m_editor->init();
}

void StandbyForm::attend() {
    read_register();
    // Looks the truck up by the number on display, so the result does not rest on which row is
    // current after the reread.
    if (const std::optional<Row> truck = m_c_TCar.find(equals(carno, m_truck->string())))
        출근등록(m_station, (*truck)[carno], (*truck)[drivername]);
}

// Shows the last row the recompute returns, with its date in the status box. From then on m_truck
// may name another truck than the list's current row, until the selection is refreshed.
void StandbyForm::_집계정리() {
    if (const std::optional<Row> last = 집계정리(m_station, m_calendar->year())) {
        m_truck->set_string((*last)[carno]);
        show_totals((*last)[plandate], *last);
    }
}

// Adds a placeholder truck 0000, to be renamed in the list. The register is reread before the key
// check, so a 0000 entered elsewhere is noticed, and only one placeholder can exist at a time.
void StandbyForm::add_truck() {
    Row added = m_c_TCar.blank_row();
    added.set(carno, "0000").set(drivername, "000000").set(carindex, 99).set(idcardno, QString(10, u'0'));
    read_register();
    if (m_c_TCar.find_key(m_c_TCar.key_of(added)))
        return tell(this, "차번호 0000 이 이미 있습니다.\n목록에서 오른쪽 마우스를 눌러 그 차번호를 먼저 고치십시오.",
                    "확인");
    m_c_TCar.append(added);
    read_register();
    afterrowcolchange();
    tell(this, "추가 되었습니다.", "확인");
}

void StandbyForm::delete_truck() {
    // The question names the row that goes, which after a recompute is not the truck in `text100`.
    const std::optional<Row> truck = m_c_TCar.current();
    if (!truck || !ask(this, "차번호:" + (*truck)[carno] + "(" + (*truck)[drivername] + ")번을 삭제 합니까?", "삭제"))
        return;
    m_c_TCar.remove(*truck);
    read_register();
    afterrowcolchange();
    tell(this, "삭제 되었습니다.", "확인");
}

void StandbyForm::toggle_cards() {
    // isHidden tells the panel's own state, whatever its parents show. The panel starts hidden, so
    // the first press opens it and the caption changes to the one for hiding.
    const bool shown = m_card_panel->isHidden();
    m_card_panel->setVisible(shown);
    m_show_cards->setText(shown ? "미등록카드 감추기" : "미등록카드 보기");
}

} // namespace remicon
