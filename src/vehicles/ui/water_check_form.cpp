/*
 * Edits the water-truck trips of the working day in a modeless form, directly on the station's
 * shared view. New rows come from a right-click, a key, a button or the vehicle register, and all
 * pass through add(), which stores the row and finds it again in the refreshed view. Closing with
 * the button first confirms the day's trips, which also removes rows without a truck. Only one
 * visible form is kept per window.
 */
#include "vehicles/ui/water_check_form.h"

#include "frame/ui/modeless.h"
#include "frame/ui/packed_grid.h"
#include "platform/forms/controls.h"
#include "platform/forms/layout.h"
#include "platform/forms/look.h"
#include "platform/forms/messages.h"
#include "platform/forms/text_box.h"
#include "vehicles/ui/vehicle_form.h"
#include "vehicles/water_trips.h"

namespace remicon {
namespace {

using namespace wator;

QString describe(const Row& trip) {
    return "차번호:" + trip[CNO] + " 운전자:" + trip[NAME] + "\n\n";
}

class WaterCheckForm : public Form {
public:
    WaterCheckForm(Station& station, QWidget* opener)
        : Form(opener, "o_chul", "물차 확인 및 입력"), m_station(station), m_trips(station.chul_wator) {
        lay_out();
        // The view is shared and may still carry the filter and order of another screen, such as
        // the water list, which hides rows without a truck. Those rows must show here to be
        // completed.
        m_trips.set_filter({});
        m_trips.set_order({});
        m_trips.requery();
        m_trips.go_first();
        m_list->setToolTip("헤더를 클릭하면 그 순으로 정렬됩니다.");
        m_list->bind(m_trips,
                     {GridColumn{"코드", CNO}.centred().editable().tip("추가 하려면 오른쪽 마우스를 클릭하세요"),
                      GridColumn{"운전자", NAME, "XXXXXXXX"}.editable(),
                      GridColumn{"회전수", WA_NUGE1, "9999"}.editable(), GridColumn{"구분", CHECK}.editable()});
        m_list->show_deletion_marks(true);
        start_in(m_list);

        m_list->header_clicked.on(this, [this](int column) { order_by(column); });
        m_list->key_pressed.on(this, [this](KeyPress& press) { list_key(press); });
        m_list->right_clicked.on(this, [this](int column) {
            // A right-click adds a row only in the code column, the first one.
            if (column == 0)
                add(m_trips.blank_row());
        });
        // The number is sought when its box is left, the name when Enter is pressed in its box.
        m_number->left.on(this, [this] { seek(CNO, ends_with(CNO, m_number->string().trimmed())); });
        m_name->key_pressed.on(this, [this](KeyPress& press) {
            if (press.take(Qt::Key_Return))
                seek(NAME, begins_with(NAME, m_name->string().trimmed()));
        });
        m_notice_timer->ticked.on(this, [this] {
            // Stopping at the first tick makes the notice vanish once; register_pick() starts the
            // timer again for the next one.
            m_notice_timer->stop();
            m_notice->clear();
        });
    }

private:
    void lay_out() {
        const auto button = [this](const QString& name, const QString& caption, std::function<void()> action) {
            auto* made = new Button(name, caption);
            made->pushed.on(this, std::move(action));
            return made;
        };
        auto* today = (new TextBox("Text6", date))->shown_only();
        today->set_value(m_station.clock.today());
        m_number->tip("찾는번호의 일부 또는 전부를 입력 하고 엔터를 치십시오!!!");
        set_text_colour(m_notice, Qt::red);
        Down{Across{Label::title("Label1", "차량별 물차"), stretch(), labelled("오늘은", today)},
             Across{labelled("찾는번호", m_number), labelled("찾는이름", m_name), stretch(), m_notice}, grow(m_list),
             Across{button("Command2", "추가", [this] { add(dated_row()); }),
                    button("Command3", "삭제", [this] { delete_current(true); }),
                    button("Command1", "차 등록", [this] { register_pick(); }), stretch(),
                    button("Command4", "감추기", [this] { confirm_and_close(); })}}
            .fill(this);
        resize(440, 420);
    }

    void list_key(KeyPress& press) {
        // These keys act in the code column alone. Elsewhere they are not taken, so Delete pressed
        // in another column removes no row.
        if (m_list->current_column() != 0)
            return;
        if (press.take(Qt::Key_Insert))
            add(m_trips.blank_row());
        else if (press.take(Qt::Key_Delete))
            delete_current(false);
        else if (press.take(Qt::Key_F3))
            focus(m_number);
        else if (press.take(Qt::Key_F4))
            focus(m_name);
    }

    void order_by(int column) {
        // Only columns 0 and 1 order the list, so 1 - column is the one that loses its mark.
        if (column > 1)
            return;
        m_trips.set_order({m_list->column(column).field});
        mark_column(*m_list, column);
        mark_column(*m_list, 1 - column, false);
    }

    void seek(const Text& order, const Predicate& wanted) {
        // The order is changed even if nothing matches, and the list gets the focus in either
        // case.
        m_trips.set_order({order});
        m_trips.locate(wanted);
        focus(m_list);
    }

    // This sets `date` to the clock's day. The working day goes into `wDate` when the row is
    // stored, and the two can differ.
    Row dated_row() const { return m_trips.blank_row().set(date, m_station.clock.today()); }

    void add(const Row& trip) {
        // A cell still being edited is stored first. If that fails nothing is added, since storing
        // the new row requeries the view under the editor.
        if (!m_list->commit())
            return;
        // The requery may place the new row anywhere, so it is found by its key, which includes
        // the number given on storing.
        m_trips.locate_key(m_trips.key_of(add_water_trip(m_station, trip)));
        m_list->set_current_column(0);
        focus(m_list);
    }

    void delete_current(bool named) {
        const std::optional<Row> trip = m_trips.current();
        // No question is asked when there is no current row. The button names the truck and driver
        // in its question, the Delete key does not.
        if (trip && ask(this, named ? describe(*trip) + "자료를 정말로 지움니까?" : "자료를 지움니까?", "삭제"))
            m_trips.remove(*trip);
    }

    void register_pick() {
        const std::optional<Row> pick = pick_vehicle(m_station, this);
        // A register left without a choice gives no truck, and a row without one is no trip.
        if (!pick || (*pick)[CNO].trimmed().isEmpty() || !ask(this, describe(*pick) + "등록 하시겠슴니까?", "차량등록"))
            return;
        const Row trip = dated_row().copy(*pick, {CNO, NAME});
        // A duplicate needs both the same truck and the same driver, so a second driver on truck
        // 1234 is still added. The search covers the rows that the view holds.
        if (!m_trips.find([&](const Row& row) { return row[CNO] == trip[CNO] && row[NAME] == trip[NAME]; }))
            return add(trip);
        m_notice->setText("이미 존재함니다.");
        m_notice_timer->start();
    }

    /// This is the only way out, so it works without the server too. The rows still without a truck go.
    void confirm_and_close() {
        // The trips are confirmed before accept(), and the form closes whether or not that worked.
        m_station.user.attempt([this] { confirm_water_trips(m_station); });
        accept();
    }

    Station& m_station;
    // A reference to the station's view, not a copy: filter, order and requeries here affect its
    // other users.
    View& m_trips;
    Grid* m_list = new Grid("Grid1");
    TextBox* m_number = new TextBox("Text1", CNO, "9999");
    TextBox* m_name = new TextBox("Text2", NAME);
    Label* m_notice = new Label("notice", {});
    Timer* m_notice_timer = new Timer("notice_timer", std::chrono::seconds(1), this);
};

} // namespace

void open_water_check(Station& station, QWidget* opener) {
    // An open form is recognised by its object name. Hidden ones are passed over, so a closed form
    // that still exists does not keep a new one from opening.
    for (QDialog* open : opener->window()->findChildren<QDialog*>("o_chul"))
        if (open->isVisible())
            return open->activateWindow();
    open_over_main_form(station, std::make_unique<WaterCheckForm>(station, opener));
}

} // namespace remicon
