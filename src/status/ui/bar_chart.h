#pragma once

#include "status/reports/chart_data.h"

#include <QChartView>

namespace remicon {

/// One bar for each row of a summary. Hidden until it is given some.
class BarChart : public QChartView {
public:
    BarChart(const QString& name, const QString& title);

    void show_bars(const std::vector<Bar>& bars);
};

} // namespace remicon
