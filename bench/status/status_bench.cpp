/*
 * Times the building of summaries beside plain SQL over the same dates, and adds cursor moves in
 * the office's plan grid and the opening of a site form. register_status registers the benchmarks
 * for each database and, in the same pass, the figures that later look up their times by benchmark
 * name, so both spellings of a name must stay equal. The bodies get their plant from plant_of
 * before the timing loop, which keeps the making of a plant out of the times. A stretch number, 0
 * to 2, picks day, month or year both in the names and in stretches.
 */
#include "masterdata/ui/site_form.h"
#include "status/reports/summary.h"
#include "status/ui/status_form.h"
#include "support/desk.h"
#include "support/figures.h"
#include "support/plants.h"

#include <array>

namespace remicon {
namespace {

// A NULL CHEK counts as 0 and so passes; without COALESCE, NULL NOT IN (1, 5) is unknown and the
// row would be dropped.
constexpr char shipped[] = "COALESCE(CHEK, 0) NOT IN (1, 5)";

/// What the office would write by hand for the figures of each summary, over the dates "?" to "?".
QString reference_sql(SummaryCode code) {
    using enum SummaryCode;
    // Ends in a complete condition, so a case can append GROUP BY or ORDER BY directly. The two
    // marks take the first and last day, in that order.
    const QString tickets = QString(" FROM songjang WHERE DATE BETWEEN ? AND ? AND ") + shipped;
    switch (code) {
    case Customers:
    case CustomersA5:
        return "SELECT SCODE, SAHO, HCODE, HYUN, BCODE, BHAP, MAX(CODE), SUM(LUBE), COUNT(*)" + tickets +
               " GROUP BY SCODE, SAHO, HCODE, HYUN, BCODE, BHAP ORDER BY SAHO, SCODE, HYUN, HCODE, BCODE";
    case ByPlan:
        return "SELECT CODE, SCODE, SAHO, HCODE, HYUN, BCODE, BHAP, SUM(LUBE), COUNT(*)" + tickets +
               " GROUP BY CODE, SCODE, SAHO, HCODE, HYUN, BCODE, BHAP ORDER BY CODE";
    case Mixes:
        return "SELECT BCODE, BHAP, HONHWA, SUM(LUBE)" + tickets + " GROUP BY BCODE, BHAP, HONHWA ORDER BY BCODE";
    // Grouped by CHEK instead of filtered by it, so tickets with CHEK 1 or 5 are read too.
    case VehicleMonth:
        return "SELECT CNO, NAME, CHEK, CHEK_CONT, LUBE, SUM(LUBE), COUNT(*) FROM songjang WHERE DATE BETWEEN ? AND ? "
               "GROUP BY CNO, NAME, CHEK, CHEK_CONT, LUBE ORDER BY CNO";
    case Tickets:
        return "SELECT SCODE, SAHO, HCODE, HYUN, BCODE, BHAP, CONO, CNO, NAME, TIME, LUBE, DATE" + tickets +
               " ORDER BY SAHO, SCODE, HYUN, HCODE, BCODE, DATE, CONO";
    case Plans:
        return "SELECT SCODE, CODE, SAHO, HCODE, HYUN, BCODE, BHAP, YE FROM yejung WHERE DATE BETWEEN ? AND ? "
               "ORDER BY SAHO, SCODE, HYUN, HCODE, BCODE";
    case Vehicles:
        return "SELECT CNO, NAME, CHEK, CHEK_CONT, SUM(LUBE), COUNT(*), MIN(TIME), MAX(TIME) FROM songjang "
               "WHERE DATE BETWEEN ? AND ? GROUP BY CNO, NAME, CHEK, CHEK_CONT ORDER BY CNO";
    case Ledger:
        return "SELECT CNO, NAME, DATE, SCODE, SAHO, HCODE, HYUN, BCODE, BHAP, TIME, LUBE, CODE, CONO" + tickets +
               " ORDER BY CNO, DATE, TIME";
    case Hours:
        return "SELECT SUBSTR(TIME, 1, 2), SUM(LUBE)" + tickets + " GROUP BY SUBSTR(TIME, 1, 2)";
    case Days:
    case Months: // The day sums, which the months add up.
        return "SELECT DATE, SUM(LUBE), SUM(CASE WHEN SCODE LIKE '2%' THEN LUBE ELSE 0 END), COUNT(*)" + tickets +
               " GROUP BY DATE ORDER BY DATE";
    }
    return {};
}

/// The query's columns, read as texts: those before FROM, outside parentheses.
Structure columns_of(const QString& sql) {
    // In "SELECT SUBSTR(TIME, 1, 2), SUM(LUBE)" the two commas inside SUBSTR are met at depth 1
    // and skipped; the one between the calls is met at depth 0, which gives columns C1 and C2.
    int depth = 0, columns = 1;
    for (const QChar each : sql.left(sql.indexOf(" FROM "))) {
        depth += each == u'(' ? 1 : each == u')' ? -1 : 0;
        columns += depth == 0 && each == u',';
    }
    Fields fields;
    for (int column = 1; column <= columns; ++column)
        fields.push_back(Field::named(QString("C%1").arg(column), Type::Text, 60));
    return Structure(fields);
}

struct Stretch {
    const char* name;
    QDate first, last;
};

/// The last day, month and year of the history.
std::vector<Stretch> stretches(const Plant& plant) {
    // With the clock on 15 March, the day is 14 March, the month runs from 1 February to its last
    // day, and the year is the whole calendar year before. Today itself is left out, since the
    // generated history has no tickets for it.
    const QDate day = plant.clock.today().addDays(-1), month = day.addMonths(-1);
    const QDate month_first(month.year(), month.month(), 1), year_first(day.year() - 1, 1, 1);
    return {{"day", day, day},
            {"month", month_first, month_first.addMonths(1).addDays(-1)},
            {"year", year_first, QDate(year_first.year(), 12, 31)}};
}

void summary(benchmark::State& state, Backend backend, Span span, SummaryCode code, int stretch) {
    Plant& plant = plant_of(backend, span);
    const Stretch dates = stretches(plant)[stretch];
    std::size_t rows = 0;
    for (auto _ : state)
        rows = Summary::build(plant.shipping, code, report_period(dates.first, dates.last)).rows.size();
    state.counters["rows"] = double(rows);
}

// Runs against the plant with ten years, as do the summaries it is the reference for. Only the
// select is timed: the period, the SQL and the column structure are prepared before the loop.
void summary_by_hand(benchmark::State& state, Backend backend, SummaryCode code, int stretch) {
    Plant& plant = plant_of(backend, Span::TenYears);
    const Stretch dates = stretches(plant)[stretch];
    const Period period = report_period(dates.first, dates.last);
    const Summary kind{code, period};
    // The same dates as the summary reads its rows over.
    const QDate first = code == SummaryCode::VehicleMonth ? period.s_date : kind.first_day();
    const QDate last = code == SummaryCode::VehicleMonth || code == SummaryCode::Days || code == SummaryCode::Months
                           ? period.e_date
                           : period.end_date1;
    const QString sql = reference_sql(code);
    const Structure columns = columns_of(sql);
    std::size_t rows = 0;
    for (auto _ : state)
        rows = plant.shipping.select(columns, sql, {first, last}).size();
    state.counters["rows"] = double(rows);
}

void office_plan_grid_move(benchmark::State& state, Backend backend) {
    Plant& plant = plant_of(backend, Span::TenYears);
    plant.folder(Role::Status);
    Running<StatusForm> office(plant, Role::Status);
    time_grid_moves(state, find<Grid>(office.form(), "grid3"));
}

// A new form is constructed in each iteration, and the time covers construction, showing and a
// full repaint. Closing and destroying it come after the clock is read and so stay out of the
// figure.
void site_form(benchmark::State& state, Backend backend) {
    Plant& plant = plant_of(backend, Span::TenYears);
    Running<StatusForm> office(plant, Role::Status);
    for (auto _ : state) {
        const auto start = Stopwatch::now();
        SiteForm form(office.station(), office.form(), {.HEAD = Head::Caller});
        form.show();
        spin_until([&] { return form.isVisible(); });
        form.repaint();
        state.SetIterationTime(seconds_since(start));
        form.close();
    }
}

} // namespace

void register_status(std::vector<Figure>& figures) {
    // Both make a Figure's limit function: times_of(1.2) turns a reference of 20 ms into 24 ms,
    // while at_most(16) answers 16 whatever it is given, for figures without a reference.
    const auto times_of = [](double factor) { return [factor](double reference) { return factor * reference; }; };
    const auto at_most = [](double limit) { return [limit](double) { return limit; }; };
    for (const Backend backend : backends()) {
        const std::string db = name_of(backend), on = " (" + db + ")";
        // These bodies report through SetIterationTime, which takes effect under UseManualTime.
        // The fixed count keeps the library from choosing the number of iterations itself.
        const auto manual = [](benchmark::internal::Benchmark* each, int iterations) {
            each->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(iterations);
        };
        manual(benchmark::RegisterBenchmark(("office_plan_grid_move/" + db).c_str(), office_plan_grid_move, backend),
               200);
        manual(benchmark::RegisterBenchmark(("site_form/" + db).c_str(), site_form, backend), 10);
        // The name leaves out the suffixes that the library prints for manual time and iterations,
        // since FigureTable stores a run under its bare function name.
        figures.push_back(
            {"a move in the office's plan grid, ms" + on, "office_plan_grid_move/" + db, "", "16 ms", at_most(16)});
        figures.push_back({"opening the site form, ms" + on, "site_form/" + db, "", "300 ms", at_most(300)});

        for (const SummaryKind& kind : summary_kinds()) {
            if (kind.code == SummaryCode::CustomersA5) // The same rows as on A4.
                continue;
            const std::string code = std::to_string(int(kind.code));
            for (int stretch = 0; stretch < 3; ++stretch) {
                const std::string when = std::array{"day", "month", "year"}[stretch];
                const std::string name = "summary_" + code + "_" + when + "/" + db;
                benchmark::RegisterBenchmark(name.c_str(), summary, backend, Span::TenYears, kind.code, stretch)
                    ->Unit(benchmark::kMillisecond);
                benchmark::RegisterBenchmark(("by_hand_" + code + "_" + when + "/" + db).c_str(), summary_by_hand,
                                             backend, kind.code, stretch)
                    ->Unit(benchmark::kMillisecond);
                // A query of 40 ms allows the summary 130 ms. The constant part keeps a very short
                // query from setting a limit near zero.
                figures.push_back({kind.button.toStdString() + ", a " + when + ", ms" + on, name,
                                   "by_hand_" + code + "_" + when + "/" + db, "2 × the query + 50 ms",
                                   [](double query) { return 2 * query + 50; }});
            }
            // A day's summary is the office's daily work.
            benchmark::RegisterBenchmark(("summary_" + code + "_day/" + db + "_month").c_str(), summary, backend,
                                         Span::OneMonth, kind.code, 0)
                ->Unit(benchmark::kMillisecond);
            // The measured side is the day benchmark registered above with stretch 0. Both sides
            // must have run for the figure to appear, so a filter that picks one plant alone drops
            // it.
            figures.push_back({kind.button.toStdString() + ", a day, ten years against one month, ms" + on,
                               "summary_" + code + "_day/" + db, "summary_" + code + "_day/" + db + "_month",
                               "1.2 × one month", times_of(1.2)});
        }
    }
}

} // namespace remicon
