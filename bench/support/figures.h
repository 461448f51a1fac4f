#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace remicon {

/// A line of the table: a figure measured by one benchmark, beside its reference from the same run, and the rule
/// that the pair must keep. Times are in milliseconds.
struct Figure {
    std::string title;
    std::string measured;  ///< The benchmark's name, or a counter of it: "name:counter".
    std::string reference; ///< The same, or empty where the limit stands by itself.
    std::string rule;      ///< As printed: "≤ 10 × reference".
    std::function<double(double reference)> limit;
};

/// Collects what the benchmarks measured, and prints the figures from it.
class FigureTable : public benchmark::ConsoleReporter {
public:
    FigureTable();
    void ReportRuns(const std::vector<Run>& runs) override;
    /// Prints the table, and returns the number of figures that fall short.
    int print(const std::vector<Figure>& figures) const;
    /// The same, as a Markdown table.
    std::string markdown(const std::vector<Figure>& figures) const;

private:
    const double* value(const std::string& name) const;
    std::map<std::string, double> m_values;
};

} // namespace remicon
