/*
 * Provides the frame that the two list screens share: a grid over the station's own ticket view,
 * sorting by header, and an orderly way out. Construction marks the station as busy, and closing
 * or destruction lifts that again. A derived screen lays out its buttons, binds the columns and
 * leaves through quit, which settles its data before the totals are recomputed.
 */
#include "tickets/ui/day_list_form.h"

#include "platform/forms/controls.h"

namespace remicon {

using namespace songjang;

DayListForm::DayListForm(Station& station, QWidget* opener, const QString& name, std::vector<Sorting> sortings)
    : Form(opener, name, "송장관리"), m_station(station), m_tickets(station.chul_song), m_grid(new Grid("Grid1")),
      m_lock(station), m_sortings(std::move(sortings)) {
    m_grid->setParent(this);
    m_grid->setToolTip("헤더를 클릭하면 그 순으로 정렬됩니다.");
    // Clicks arrive as column positions and are matched by field later, so a screen may arrange
    // its columns as it likes.
    m_grid->header_clicked.on(this, [this](int column) { sort_by(column); });
    start_in(m_grid);
    station.zarvo->set_busy(true);
    closed.on(this, [this] { m_station.zarvo->set_busy(false); });
}

DayListForm::~DayListForm() {
    // Runs a second time after a normal close, so lifting the busy mark must stay harmless when
    // repeated. It also runs when a derived constructor throws, because this base is complete by
    // then.
    if (m_station.zarvo) // Also when the form failed to open.
        m_station.zarvo->set_busy(false);
}

GridColumn DayListForm::column_of(const Field& field) {
    // Built once and handed out as copies, so a screen can alter its column without touching the
    // other's.
    static const std::vector<GridColumn> columns{GridColumn{"송장No", CONO}.wide(46),
                                                 GridColumn{"예정No", CODE, "99"}.wide(46),
                                                 GridColumn{"거래처No", SCODE, "999999"}.wide(1),
                                                 GridColumn{"거래처명", SAHO}.wide(110).stretching(),
                                                 GridColumn{"현장No", HCODE, "9999"}.wide(1),
                                                 GridColumn{"현장명", HYUN}.wide(120).stretching(),
                                                 GridColumn{"배합No", BCODE, "9-999"}.wide(46).centred(),
                                                 GridColumn{"배합명", BHAP}.wide(74),
                                                 GridColumn{"출하량", LUBE, "99.99"}.wide(42),
                                                 GridColumn{"출하누계", NUGE2, "9999.99"}.wide(56),
                                                 GridColumn{"시간", TIME, "9999"}.wide(38).centred(),
                                                 GridColumn{"차번", CNO, "9999"}.wide(38).centred(),
                                                 GridColumn{"기사명", NAME}.wide(50),
                                                 GridColumn{"대수", NUGE1, "9999"}.wide(30),
                                                 GridColumn{"호기", BNO, "9"}.wide(30).centred(),
                                                 GridColumn{"골 재", GOL}.wide(60).stretching(),
                                                 GridColumn{"시 멘 트", SIMEN}.wide(68).stretching(),
                                                 GridColumn{"몰탈", MOLTAL, "9"}.wide(30).centred(),
                                                 GridColumn{"몰탈No", M_BCODE, "9-999"}.wide(46).centred(),
                                                 GridColumn{"몰탈배합", M_BHAP, "99-999-99XXX"}.wide(52),
                                                 GridColumn{"몰탈량", MOLLUBE, "9.99"}.wide(40),
                                                 GridColumn{"구 분", CHEK_CONT}.wide(36).centred(),
                                                 GridColumn{"비 고", REMK}.wide(70).stretching()};
    // The field must be in the table above, since the result is used without a check.
    return *std::ranges::find(columns, field.id(), [](const GridColumn& each) { return each.field.id(); });
}

void DayListForm::lay_out(const Item& buttons) {
    Down{Across{Label::title("Label1", "송장관리"), stretch(),
                new Label("Label4", "제목을 마우스로 찍으면 그 순서데로 정렬 됩니다!!!")},
         grow(m_grid), buttons}
        .fill(this, 6);
    // With an opener of 1280 x 1024 the form becomes 1280 x 944. An opener of 1024 x 640 would
    // leave a height of 560, which is raised to 600. Without an opener it is 1020 x 600.
    resize((parentWidget() ? parentWidget()->size() - QSize(0, 80) : QSize()).expandedTo({1020, 600}));
}

void DayListForm::mark_column(int index) {
    const auto paint = [this](int column, QColor background, QColor header) {
        m_grid->change_column(column, [&](GridColumn& each) {
            each.background = background;
            each.header_colour = header;
        });
    };
    // The old mark is removed before the new one is painted. In the reverse order, a second click
    // on the marked header would wipe its colour.
    paint(std::exchange(old_colm, index), {}, {});
    paint(index, Qt::yellow, Qt::red);
}

void DayListForm::sort_by(int column) {
    const quint64 clicked = m_grid->column(column).field.id();
    const auto sorting = std::ranges::find(m_sortings, clicked, [](const Sorting& each) { return each.header.id(); });
    // A header that the screen has not listed does nothing: no mark and no new order.
    if (sorting == m_sortings.end())
        return;
    mark_column(column);
    // An empty order marks the column but leaves the rows as they were sorted.
    if (!sorting->order.empty())
        m_tickets.set_order(sorting->order);
    // Only the ticket-number header keeps the position; every other header sends the cursor to
    // position 0.
    m_tickets.go(clicked == CONO.id() ? m_tickets.position() : 0);
}

void DayListForm::quit(const std::function<void()>& settle) {
    // An edit that the grid cannot commit keeps the screen open with everything unchanged.
    if (!m_grid->commit())
        return;
    m_station.modes.수정발행 = m_station.modes.임의발행 = false;
    // Two separate attempts, so that a failure while settling does not cost the main form its
    // totals.
    m_station.user.attempt(settle);
    m_station.user.attempt([this] { m_station.zarvo->tot_yejung(); });
    accept();
}

} // namespace remicon
