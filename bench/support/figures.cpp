/*
 * Turns benchmark runs into a table of figures with their limits. The library calls ReportRuns
 * while the benchmarks run, which fills m_values with times in milliseconds and with counters;
 * print and markdown then join those values to the figures by name, so they must come after the
 * run. A figure whose measured value or named reference is absent is left out of both tables and
 * does not count as falling short.
 */
#include "support/figures.h"

#include <cstdio>
#include <sstream>

#include <unistd.h>

namespace remicon {
namespace {

// Keeps about three digits: 123.4 becomes 123, 12.34 becomes 12.3 and 1.234 becomes 1.23. Null, as
// for a figure without a reference, becomes a dash.
std::string number(const double* value) {
    if (!value)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, *value >= 100 ? "%.0f" : *value >= 10 ? "%.1f" : "%.2f", *value);
    return text;
}

/// Padded to `columns` places on a terminal, where a Korean syllable takes two.
std::string padded(const std::string& text, int columns) {
    int shown = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // A UTF-8 continuation byte belongs to a character already counted at its lead byte.
        if ((byte & 0xC0) == 0x80)
            continue;
        shown += byte >= 0xE1 && byte <= 0xED ? 2 : 1; // Hangul lies in U+1100 to U+D7FF.
    }
    return text + std::string(std::max(0, columns - shown), ' ');
}

} // namespace

// Colour codes are left out when the output goes to a file or a pipe.
FigureTable::FigureTable() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

void FigureTable::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Means and other aggregates are skipped, and of repeated runs the last one stands.
        if (run.error_occurred || run.run_type != Run::RT_Iteration)
            continue;
        // From nanoseconds this is 1e3 / 1e9, so 2,000,000 ns become 2 ms.
        const double to_ms =
            benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) / benchmark::GetTimeUnitMultiplier(run.time_unit);
        m_values[run.run_name.function_name] = run.GetAdjustedRealTime() * to_ms;
        for (const auto& [name, counter] : run.counters)
            m_values[run.run_name.function_name + ":" + name] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
}

const double* FigureTable::value(const std::string& name) const {
    const auto found = m_values.find(name);
    return found == m_values.end() ? nullptr : &found->second;
}

int FigureTable::print(const std::vector<Figure>& figures) const {
    int short_of = 0;
    std::printf("\n%s %10s %10s %10s\n", padded("figure", 72).c_str(), "measured", "reference", "limit");
    for (const Figure& figure : figures) {
        const double* measured = value(figure.measured);
        const double* reference = figure.reference.empty() ? nullptr : value(figure.reference);
        if (!measured || (!figure.reference.empty() && !reference))
            continue; // Not run: filtered out, or no PostgreSQL.
        const double limit = figure.limit(reference ? *reference : 0);
        const bool met = *measured <= limit;
        short_of += !met;
        std::printf("%s %10s %10s %10s  %s\n", padded(figure.title, 72).c_str(), number(measured).c_str(),
                    number(reference).c_str(), number(&limit).c_str(), met ? "ok" : "SHORT");
    }
    return short_of;
}

std::string FigureTable::markdown(const std::vector<Figure>& figures) const {
    std::ostringstream out;
    out << "| figure | measured | reference | must reach | limit | |\n|---|---:|---:|---|---:|---|\n";
    for (const Figure& figure : figures) {
        const double* measured = value(figure.measured);
        const double* reference = figure.reference.empty() ? nullptr : value(figure.reference);
        if (!measured || (!figure.reference.empty() && !reference))
            continue;
        // A figure without a reference passes 0 to its limit function.
        const double limit = figure.limit(reference ? *reference : 0);
        out << "| " << figure.title << " | " << number(measured) << " | " << number(reference) << " | " << figure.rule
            << " | " << number(&limit) << " | " << (*measured <= limit ? "ok" : "**short**") << " |\n";
    }
    return out.str();
}

} // namespace remicon
