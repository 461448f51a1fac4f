#pragma once

#include "frame/station.h"

namespace remicon {

struct Bar {
    QString category;
    Decimal value;
};

/// Puts a chart's data into the first record of `grdbf\GRAPH1` or `GRAPH2`: a line of categories and a line of values,
/// each item after a tab. `value` gives the values' places and decimals.
void store_chart(const Station& station, const QString& number, const std::vector<Bar>& bars, const Field& value);

} // namespace remicon
