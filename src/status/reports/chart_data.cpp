/*
 * Turns a chart's bars into two tab-led lines of text, categories above values, and writes them to
 * the first record of the table that `number` selects.
 */
#include "status/reports/chart_data.h"

#include "platform/text/codepage.h"

namespace remicon {

void store_chart(const Station& station, const QString& number, const std::vector<Bar>& bars, const Field& value) {
    QString categories, values;
    for (const Bar& bar : bars) {
        categories += u'\t' + printable(bar.category);
        values += u'\t' + pad_left(bar.value.text(value.decimals()), value.width());
    }
    LocalTable table(station.path_of(graph::file(number)));
    table.update(table.first(), graph::gen1, categories + "\r\n" + values + "\r\n");
}

} // namespace remicon
