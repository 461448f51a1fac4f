#pragma once

#include "platform/forms/grid_column.h"
#include "status/reports/summary.h"

namespace remicon {

struct SummaryColumns {
    std::vector<GridColumn> columns;
    std::vector<int> summed = {}; ///< The columns that have a total under them.
};

SummaryColumns summary_columns(SummaryCode code);

} // namespace remicon
