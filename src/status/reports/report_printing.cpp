/*
 * Prepares what a layout prints: rows, their structure, the name they go by and the variables
 * around them. `report_data` gathers this for a real summary together with its stored approval
 * boxes, and `report_document` joins it to the loaded layout. `sample_report_data` makes up rows
 * and totals instead. Both ways end in `data_of`, so a layout finds the same variables with real
 * and with sample data.
 */
#include "status/reports/report_printing.h"

#include "platform/text/dates.h"
#include "schema/ticket_status.h"
#include "status/reports/approval.h"
#include "status/reports/result_fields.h"

namespace remicon {
namespace {

/// The plan report prints the plans themselves, with all their fields.
const Structure& printed_structure(const SummaryKind& kind) {
    return kind.code == SummaryCode::Plans ? yejung::table().structure : kind.structure;
}

// Takes the summary by value, because it changes the totals and moves the rows out. Only the rows
// are moved: the period and the totals are still read afterwards for the variables.
ReportData data_of(const Station& station, Summary summary, const Row& approval) {
    PeriodTotals& totals = summary.totals;
    // The header's volume for this layout is that of the period's last day, not of the whole
    // period.
    if (summary.code == SummaryCode::Vehicles)
        totals.LUBE_TOTAL = totals.last_day.all;
    if (summary.code == SummaryCode::Plans) {
        // The totals so far are of shipped tickets. The plan report shows planned volume, so both
        // sums are made anew from the plans in the rows.
        totals.LUBE_TOTAL = totals.GA_TOTAL = 0;
        for (const Row& plan : summary.rows) {
            totals.LUBE_TOTAL += plan[yejung::YE];
            totals.GA_TOTAL += is_government(plan[yejung::SCODE]) ? plan[yejung::YE] : 0;
        }
    }
    const Period& period = summary.period;
    ReportData data{.structure = printed_structure(summary.kind()),
                    .rows = std::move(summary.rows),
                    .aliases = {summary.code == SummaryCode::Plans ? "Y_NUGE" : "myResult4"},
                    .variables = {{"start_date1", period.start_date1},
                                  {"end_date1", period.end_date1},
                                  {"s_date", period.s_date},
                                  {"first_day", summary.first_day()},
                                  {"D_요일", weekday_text(period.start_date1)},
                                  {"D_요일1", weekday_text(period.end_date1)},
                                  {"LUBE_TOTAL", totals.LUBE_TOTAL},
                                  {"GA_TOTAL", totals.GA_TOTAL},
                                  {"PO_TOTAL", totals.PO_TOTAL},
                                  {"TMG1", totals.TMG1},
                                  {"TMG2", totals.TMG2},
                                  {"CNT1_TOTAL", Decimal(totals.CNT1_TOTAL)},
                                  {"총회전수", Decimal(totals.last_day.loads)},
                                  {"tform7", station.tform7},
                                  {"tform8", station.tform8}}};
    data.variables.merge(approval_variables(approval));
    return data;
}

/// Two rows of each customer, truck and day, so that the group bands show.
Row sample_row(const Structure& structure, int index, QDate today) {
    using namespace result;
    // Indexes 0 and 1 are the government customer with truck 1234 on the day before; 2 and 3 are
    // the private one with truck 5678 on `today`.
    const bool first_group = index < 2;
    Row known(
        {mgGubun, SCODE, SAHO, HCODE, HYUN, BCODE, BHAP, HONHWA, CNO, NAME, BELONG, DATE, TIME, time1, 월, 첫차, 막차});
    // The codes begin with "2" and "1", since the class in mgGubun is cut from them.
    known.set(SCODE, first_group ? "200001" : "100001").set(SAHO, first_group ? "가람시청" : "(주)누리건설");
    known.set(mgGubun, known[SCODE].left(1)).set(HCODE, in_places(index + 1, 4, u'0')).set(HYUN, "중앙로 신축공사");
    known.set(BCODE, "1001").set(BHAP, "25-024-12").set(HONHWA, "표준형").set(BELONG, "자차");
    known.set(CNO, first_group ? "1234" : "5678").set(NAME, first_group ? "김기사" : "박기사");
    // Starts are an hour apart, counted in minutes: index 0 gives 60 * 8 = 480, index 3 gives 660.
    known.set(DATE, today.addDays(first_group ? -1 : 0)).set(TIME, hhmm(60 * (8 + index)));
    known.set(time1, known[TIME]).set(월, in_places(index + 1, 2, u'0')).set(첫차, " 8:00").set(막차, "17:30");

    // The known fields cover all summaries together; `copy_shared` takes those that this structure
    // has. Number fields are filled by type, so a new one gets a sample value without a change
    // here.
    Row row(structure);
    for (const Field& field : structure.fields())
        if (field.type() == Type::Number)
            row.set_value(field, Decimal((index + 1) * (field.decimals() > 0 ? 6 : 1)));
    return row.copy_shared(known);
}

} // namespace

ReportData report_data(Station& station, Summary summary) {
    // The rows built for the screen hold just the columns of the summary's kind, while the layout
    // is given the structure of the plan table. The plans are therefore read again, whole, and as
    // they are at the time of printing.
    if (summary.code == SummaryCode::Plans)
        summary.rows = station.nhnd.fetch(yejung::table(), "DATE BETWEEN ? AND ? ORDER BY DATE, CODE",
                                          {summary.period.start_date1, summary.period.end_date1});
    LocalTable CHUL_SEO(station.path_of(seo::file()));
    const Row approval = gul(CHUL_SEO, summary.kind().report);
    return data_of(station, std::move(summary), approval);
}

Document report_document(Station& station, Summary summary) {
    ReportLayout layout = ReportLayout::load(ReportLayout::path_of(station.folder, summary.kind().report));
    return Document::compose(std::move(layout), report_data(station, std::move(summary)));
}

std::optional<ReportData> sample_report_data(const Station& station, const QString& layout_name) {
    // The name is matched without regard to case, and the first kind that fits gives the structure
    // and the code.
    for (const SummaryKind& kind : summary_kinds()) {
        if (kind.report.compare(layout_name, Qt::CaseInsensitive) != 0)
            continue;
        Summary summary{kind.code, report_period(station.yydate.addDays(-1), station.yydate)};
        // These agree with the rows below: volumes of 6, 12, 18 and 24 make 60, the first two, of
        // the government customer, make 18, and counts of 1 to 4 make 10. `data_of` still puts its
        // own figures in for vehicles and plans.
        summary.totals = {.LUBE_TOTAL = 60, .GA_TOTAL = 18, .CNT1_TOTAL = 10, .TMG1 = 420, .TMG2 = 180};
        for (int index = 0; index < 4; ++index)
            summary.rows.push_back(sample_row(printed_structure(kind), index, station.yydate));
        // The default boxes stand in for the stored ones, which would have to be read from a
        // table.
        return data_of(station, std::move(summary), default_approval(kind.report));
    }
    return std::nullopt;
}

} // namespace remicon
