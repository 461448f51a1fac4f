/*
 * Shows the plans, tickets and totals of a chosen range of days in a window of its own. The date
 * boxes drive it: leaving one of the last date calls `load`, which fills `m_days` and then the
 * total boxes. The plan list and the ticket grid both work on `m_days`, so it has to exist before
 * them. The window also leads to the report screen and to the tables behind some of the plan
 * columns.
 */
#include "status/ui/past_date_viewer.h"

#include "masterdata/ui/pickers.h"
#include "platform/forms/controls.h"
#include "platform/forms/messages.h"
#include "status/ui/figures_bar.h"
#include "status/ui/report_layouts.h"
#include "status/ui/report_screen.h"

namespace remicon {
namespace {

using namespace yejung;

Item date_line(const std::array<TextBox*, 3>& boxes, const QString& ending) {
    return Across({boxes[0], new QLabel("년"), boxes[1], new QLabel("월"), boxes[2], new QLabel("일"), gap(2),
                   new QLabel(ending)},
                  3);
}

// Numbers that form no date, such as 30 February, give an invalid `QDate`, which is passed on as
// it is.
QDate date_in(const std::array<TextBox*, 3>& boxes) {
    return {boxes[0]->whole(), boxes[1]->whole(), boxes[2]->whole()};
}

} // namespace

// The members are initialised in the order of their declaration, and that order matters:
// `date_boxes` reads `m_station`, and the ticket grid is handed `m_days`.
PastDateViewer::PastDateViewer(Station& station, QWidget* opener)
    : Form(opener, "o_zepo", "송장관리"), m_station(station), m_days(station),
      m_first(date_boxes({"Text24", "Text25", "Text26"})), m_last(date_boxes({"Text8", "Text7", "Text6"})),
      m_planned(figure_box("Text2")), m_shipped(figure_box("Text3")), m_remaining(figure_box("Text4")),
      m_rate(figure_box("Text5", 70)), m_count((new TextBox("Text1", 20))->display()->wide(110)),
      m_tickets(new PastTicketGrid(station, m_days)) {
    auto* report = new Button("Command2", "일보 인쇄");
    auto* quit_button = Button::with_icon("Command1", "close", "나가기");
    Down{Across{framed("확인 할 날자", Across{date_line(m_first, "부터"), gap(6), date_line(m_last, "까지")}),
                stretch(), captioned("총예정량(㎥)", m_planned), captioned("총출하량(㎥)", m_shipped),
                captioned("잔량(㎥)", m_remaining), captioned("출하율(%)", m_rate)},
         grow(plan_list(), 2), grow(m_tickets, 3), Across{m_count, stretch(), report, quit_button}}
        .fill(this);
    resize(1000, 640);
    start_in(m_first[0]);

    for (int part = 0; part < 3; ++part) {
        // Each part of the first date is copied to the last one when its box is left, so typing
        // one date gives a range of a single day. Going back to the first date overwrites what the
        // last one held in that part.
        m_first[part]->left.on(this, [this, part] { m_last[part]->set_value(m_first[part]->value()); });
        m_last[part]->left.on(this, [this] { load(); });
    }
    // The count is the present size of `IM_SONG`, taken anew after each copied row.
    m_tickets->row_copied.on(
        this, [this] { m_count->set_string("총 " + Decimal(m_days.IM_SONG.size()).grouped(0) + " 건"); });
    report->pushed.on(this, [this] { open_report_screen(m_station, this); });
    report->right_clicked.on(this, [this] { edit_report_screen(m_station, this); });
    quit_button->pushed.on(this, [this] { quit(); });
    // Escape asks a question of its own and only closes the window, while the quit button goes
    // through `quit()`, which also has the vehicles rebuilt.
    escaped.on(this, [this] {
        if (ask(this, " 종료하시겠습니까?", "종료 확인"))
            accept();
    });
}

// Runs while the form is still being constructed, so it may use only `m_station`. Both dates start
// at the station's working date, with four places for the year and two each for month and day.
PastDateViewer::DateBoxes PastDateViewer::date_boxes(const QStringList& names) const {
    const auto box = [](const QString& name, int places, int value) {
        auto* made = new TextBox(name, Number{"part", places});
        made->set_number(value);
        return made;
    };
    const QDate da = m_station.yydate;
    return {box(names[0], 4, da.year()), box(names[1], 2, da.month()), box(names[2], 2, da.day())};
}

Grid* PastDateViewer::plan_list() {
    // Positions in the column list below, counted from 0. Moving a column there means changing
    // these too, or a click opens the wrong table.
    enum { SiteCode = 3, Aggregate = 5, Cement, MixCode };
    auto* list = new Grid("Grid3");
    list->bind(m_days.IM_YEJUNG,
               {GridColumn{"No", CODE}.wide(30), GridColumn{"CODE", SCODE}.wide(56),
                GridColumn{"거 래 처", SAHO}.wide(105).stretching(), GridColumn{"CODE", HCODE}.wide(45),
                GridColumn{"현 장 명", HYUN}.wide(135).stretching(), GridColumn{"골재", GOL}.wide(46).stretching(),
                GridColumn{"시멘", SIMEN}.wide(46).stretching(), GridColumn{"CODE", BCODE}.wide(45),
                GridColumn{"규격명", BHAP}.wide(80), GridColumn{"예정량", YE}.wide(56),
                GridColumn{"출하량", CH}.wide(56), GridColumn{"잔량", JAN}.wide(56),
                GridColumn{"차수", NUGE, "9999"}.wide(36), GridColumn{"막차", F_TIME}.wide(42).centred(),
                GridColumn{"전화번호", H_TEL}.wide(108)});
    // Captures only `this`, and the handlers below keep their own copies, since they outlive this
    // function.
    const auto manage = [this](int column) {
        const std::map<int, CodeTable> forms{{SiteCode, CodeTable::Sites},
                                             {Aggregate, CodeTable::Aggregates},
                                             {Cement, CodeTable::Cements},
                                             {MixCode, CodeTable::Mixes}};
        if (forms.contains(column))
            pick_code(m_station, this, forms.at(column), PickRequest::to_manage());
    };
    list->double_clicked.on(this, manage);
    // A right-click does the same as a double-click, except on the site code, where it does
    // nothing.
    list->right_clicked.on(this, [manage](int column) {
        if (column != SiteCode)
            manage(column);
    });
    return list;
}

// Also called before the window is first opened, so that it comes up filled. The days are loaded
// first, as all the totals are taken from them: 120 planned and 45.5 shipped leave 74.50. The
// marks are cleared along with the old rows, and the count stays blank until a row is next copied.
void PastDateViewer::load() {
    m_days.load(date_in(m_first), date_in(m_last));
    m_tickets->unmark();
    m_planned->set_string(m_days.planned().text(2));
    m_shipped->set_string(m_days.shipped().text(2));
    m_remaining->set_string((m_days.planned() - m_days.shipped()).text(2));
    m_rate->set_string(m_days.rate());
    m_count->set_blank();
}

void PastDateViewer::quit() {
    if (!ask(this, "지난 일자 출하 확인\n 종료하시겠습니까?", "종료 확인"))
        return;
    // The result of `attempt` is not looked at, so the window closes whenever that call returns.
    m_station.user.attempt([this] { m_station.zarvo->rebuild_vehicles(); });
    accept();
}

} // namespace remicon
