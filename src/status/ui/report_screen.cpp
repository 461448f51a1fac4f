/*
 * Runs the report screen: the user sets a period and perhaps a vehicle, picks a summary, then
 * views, charts or prints it. Dates pass through take_period(), which sets the period that
 * dis_grid() builds from. The grid owns the rows of the shown summary while m_summary keeps the
 * rest, so charts and printing fetch the rows from the grid. FINAME follows the chosen summary and
 * decides which report the approval editor opens.
 */
#include "status/ui/report_screen.h"

#include "platform/forms/form.h"
#include "platform/forms/layout.h"
#include "platform/forms/look.h"
#include "platform/forms/messages.h"
#include "platform/text/codepage.h"
#include "platform/text/dates.h"
#include "status/reports/report_printing.h"
#include "status/reports/result_fields.h"
#include "status/ui/approval_editor.h"
#include "status/ui/bar_chart.h"
#include "status/ui/period_header.h"
#include "status/ui/report_layouts.h"
#include "status/ui/summary_grid.h"
#include "vehicles/ui/vehicle_form.h"

namespace remicon {
namespace {

class ReportScreen : public Form {
public:
    ReportScreen(Station& station, QWidget* opener);

private:
    void lay_out();
    Item summary_buttons();
    void date_left(TextBox* box, QDate previous);
    void take_period();
    void vehicle_left();
    void dis_grid(SummaryCode code);
    void graph(BarChart* chart, const QString& table, const Text& category, const Field& value);
    void print();
    void quit();

    Station& m_station;
    // Held for as long as the screen exists.
    const MainFormLock m_lock;
    // Also the fallback for the date boxes: an invalid entry is replaced by the date kept here.
    Period m_period;
    std::optional<Summary> m_summary; ///< The one on show. Its rows are the grid's.
    QString FINAME;                   ///< The report whose approval boxes the editor opens.

    TextBox* m_start = new TextBox("text20", result::DATE);
    TextBox* m_end = new TextBox("text21", result::DATE);
    TextBox* m_vehicle = new TextBox("검색차번호", result::CNO);
    PeriodHeader* m_header = new PeriodHeader;
    Label* m_title = Label::title("label1", {});
    Label* m_subtitle = new Label("summary_period", {});
    CheckBox* m_preview = new CheckBox("chk미리보기", "미리보기");
    Label* m_screen_title = Label::title("screen_title", "일보 인쇄");
    QWidget* m_greeting = nullptr;
    SummaryGrid* m_result;
    BarChart* m_mix_chart = new BarChart("chart1", "규격별 출하량 (m³)");
    BarChart* m_vehicle_chart = new BarChart("chart2", "차량별 회전수");
};

ReportScreen::ReportScreen(Station& station, QWidget* opener)
    : Form(opener, "rview_name", "일보인쇄"), m_station(station), m_lock(station),
      m_result(new SummaryGrid(station.folder)) {
    lay_out();
    m_start->set_value(station.yydate);
    m_end->set_value(station.yydate);
    m_preview->setChecked(true);
    start_in(m_start);

    m_start->left.on(this, [this] { date_left(m_start, m_period.start_date1); });
    m_end->left.on(this, [this] { date_left(m_end, m_period.end_date1); });
    m_vehicle->left.on(this, [this] { vehicle_left(); });
    // Comes after both dates are set, since take_period() reads both, and fills the header before
    // the user does anything.
    station.user.attempt([this] { take_period(); });
}

void ReportScreen::lay_out() {
    auto* print_button = new Button("print", "인쇄");
    auto* approval = new Button("approval", "결재난 수정");
    auto* quit_button = Button::with_icon("quit", "close", "출하관리 프로그램을 끝냄니다.");
    auto* greeting = new Label("greeting", "좋은 기분으로 일을 마치길...!");
    set_bold(m_screen_title, 30);
    set_bold(greeting, 16);
    for (QLabel* line : {m_screen_title, greeting})
        line->setAlignment(Qt::AlignCenter);
    m_greeting = Down({stretch(), m_screen_title, greeting, stretch()}, 16).panel();

    // The vehicle box comes first, so that no Tab between the dates and the grid has to pass it and open its picker.
    Down{Across{framed("조회 조건", Columns({{"차번호", m_vehicle}, {"시작일자", m_start}, {"종료일자", m_end}}, 3)),
                grow(m_header)},
         summary_buttons(),
         Across{m_title, gap(6), m_subtitle, stretch(), m_preview, print_button, approval, quit_button},
         grow(m_greeting),
         grow(m_result),
         m_mix_chart,
         m_vehicle_chart}
        .fill(this, 8);
    // The greeting holds the grid's place until dis_grid() has a summary to show.
    m_result->hide();
    resize(1010, 690);

    print_button->pushed.on(this, [this] { print(); });
    // Right click edits the layout of the summary on show, or of FINAME while there is none.
    print_button->right_clicked.on(
        this, [this] { edit_report_layout(m_station, this, m_summary ? m_summary->kind().report : FINAME); });
    approval->pushed.on(this, [this] { ApprovalEditor(m_station, this, FINAME).run(); });
    // The answer is inverted: yes to preview sets the flag to false, no sets it to true.
    approval->right_clicked.on(
        this, [this] { m_station.송장인쇄 = !ask(this, "미리보기로 설정하시겠습니가?", "미리보기 설정", Icon::Stop); });
    quit_button->pushed.on(this, [this] { quit(); });
}

Item ReportScreen::summary_buttons() {
    auto* line = new QHBoxLayout;
    line->setSpacing(3);
    for (const SummaryKind& kind : summary_kinds()) {
        auto* button = new Button("summary" + QString::number(int(kind.code)), kind.button);
        // The handler keeps a reference to kind, so the list behind summary_kinds() has to outlive
        // the buttons.
        button->pushed.on(this, [this, &kind] { dis_grid(kind.code); });
        line->addWidget(button);
    }
    return line;
}

// Leaving the end date always reads the totals again, even when it is unchanged; the start date
// does so only after a change. An invalid start falls back to the previous date, so it reads
// nothing.
void ReportScreen::date_left(TextBox* box, QDate previous) {
    if (!box->date().isValid()) {
        QApplication::beep();
        box->set_value(previous);
    }
    if (box == m_end || box->date() != previous)
        take_period();
}

void ReportScreen::take_period() {
    // The charts belong to the former period, so they go before the new one is read.
    m_mix_chart->hide();
    m_vehicle_chart->hide();
    FINAME = summary_kind(SummaryCode::Customers).report;
    m_station.period = m_period = report_period(m_start->date(), m_end->date());
    m_header->show_totals(m_period, {}); // Should the server fail, the old sums must not stand under the new dates.
    m_header->show_totals(m_period, PeriodTotals::read(m_station.nhnd, m_period));
}

void ReportScreen::vehicle_left() {
    // A number that fills the field is taken as complete. Anything shorter, also an empty box,
    // opens the picker with the text so far. The length counts bytes, because a Hangul character
    // takes more than one. Cancelling leaves the text as it is.
    if (byte_width(m_vehicle->string().trimmed()) >= result::CNO.width())
        return;
    if (const std::optional<Row> pick =
            pick_vehicle(m_station, this, {.LOOK_CODE = m_vehicle->string(), .car_recno = 1}))
        m_vehicle->set_string((*pick)[car::CNO]);
}

void ReportScreen::dis_grid(SummaryCode code) {
    // Everything shown is cleared before the build, so if that throws, the screen is left with the
    // greeting and no summary to print, not with old figures under a new choice.
    m_summary.reset();
    m_title->clear();
    m_subtitle->clear();
    for (QWidget* part : std::initializer_list<QWidget*>{m_screen_title, m_result, m_mix_chart, m_vehicle_chart})
        part->hide();
    m_greeting->show();
    // The build below keeps the event loop waiting, so the cleared screen has to be laid out and
    // painted now.
    layout()->activate();
    repaint();

    Summary summary = Summary::build(m_station.nhnd, code, m_period, m_vehicle->string());
    FINAME = summary.kind().report;
    m_header->show_totals(m_period, summary.totals);
    m_title->setText(summary.kind().title);
    m_subtitle->setText(date_text(summary.first_day()) + " ~ " + date_text(m_period.end_date1));
    // The rows move into the grid and leave an empty list behind, so the summary stored next has
    // none. It is stored only after the grid has its rows.
    m_result->show_rows(summary.kind(), std::exchange(summary.rows, {}));
    m_summary = std::move(summary);
    m_greeting->hide();
    m_result->show();
    focus(m_result->grid);

    // Only these three summaries have a chart; for the others both stay hidden.
    if (code == SummaryCode::Mixes)
        graph(m_mix_chart, "2", result::BHAP, Amount{"출하량", 7, 2});
    else if (code == SummaryCode::VehicleMonth || code == SummaryCode::Vehicles)
        graph(m_vehicle_chart, "1", result::CNO, Number{"회전수", 3});
}

void ReportScreen::graph(BarChart* chart, const QString& table, const Text& category, const Field& value) {
    std::vector<Bar> bars;
    for (const Row& row : m_result->rows())
        bars.push_back({row[category], std::get<Decimal>(row.value(value))});
    chart->show_bars(bars);
    // The same bars that are on the screen are stored under this table name.
    store_chart(m_station, table, bars, value);
}

void ReportScreen::print() {
    if (!m_summary)
        return tell(this, "인쇄할 일보가 없습니다. 먼저 일보를 선택하세요.", "일보 인쇄", Icon::Information);
    FINAME = m_summary->kind().report;
    // Works on a copy and puts the grid's rows back into it, because m_summary was stored without
    // them.
    Summary shown = *m_summary;
    shown.rows = m_result->rows();
    const Document document = report_document(m_station, std::move(shown));
    // Preview ends here and sends nothing to the printer.
    if (m_preview->isChecked())
        return m_station.printer.preview(document);
    // A stopped printer keeps the report until it is started, and nobody would look there.
    if (const Printed printed = m_station.printer.print(document); !printed.waiting.isEmpty()) {
        if (m_station.zarvo)
            m_station.zarvo->show_message(printed.waiting);
        // Shown here as well as on the main form, if there is one.
        tell(this, printed.waiting, "일보 인쇄", Icon::Warning);
    }
}

// Declining the question keeps the screen open. On a console with a main form the vehicles are
// rebuilt before the screen closes.
void ReportScreen::quit() {
    if (!ask(this, " 일보 확인을 종료하시겠습니까?", "일보 인쇄", Icon::Question))
        return;
    if (m_station.config.is_console() && m_station.zarvo)
        m_station.user.attempt([this] { m_station.zarvo->rebuild_vehicles(); });
    accept();
}

} // namespace

void open_report_screen(Station& station, QWidget* opener) {
    // The screen is a temporary that is destroyed at the end of this statement, together with its
    // m_lock, so the main form gets the focus only afterwards.
    ReportScreen(station, opener).run();
    if (station.zarvo)
        station.zarvo->focus_plans();
}

} // namespace remicon
