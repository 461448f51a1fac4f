/*
 * Draws a list of category and value pairs as a bar chart with a vertical scale of round whole
 * steps. `show_bars` may be called again and again: it clears the old series and axes, gathers
 * labels and values, builds one bar set, and then fits the scale with `step_for`. The chart stays
 * hidden until the first such call.
 */
#include "status/ui/bar_chart.h"

#include "platform/forms/look.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QGraphicsLayout>
#include <QValueAxis>

namespace remicon {
namespace {

/// 1, 2 or 5 times a power of ten, so that at most five steps reach `highest`.
double step_for(double highest) {
    // The factors are tried in rising order, so the smallest step that fits is returned. For 230
    // the steps 1, 2, 5, 10 and 20 reach only 100, and 50 reaches 250, so the result is 50. No
    // step is below 1.
    for (double power = 1;; power *= 10)
        for (const int factor : {1, 2, 5})
            if (5 * factor * power >= highest)
                return factor * power;
}

} // namespace

BarChart::BarChart(const QString& name, const QString& title) {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::StyledPanel);
    setRenderHint(QPainter::Antialiasing);
    setFixedHeight(210);
    chart()->setTitle(title);
    chart()->legend()->hide();
    chart()->setBackgroundRoundness(0);
    chart()->setMargins({6, 2, 10, 2});
    chart()->layout()->setContentsMargins(0, 0, 0, 0);
    hide();
}

void BarChart::show_bars(const std::vector<Bar>& bars) {
    chart()->removeAllSeries();
    // `removeAxis` hands the axis back to the caller, so it must be deleted here or every refresh
    // would leave two behind.
    for (QAbstractAxis* axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }

    QStringList labels;
    QList<qreal> values;
    // Starting at 1 keeps the scale usable when there are no bars or all are zero: `top` is then
    // 1.15 and the axis runs from 0 to 2.
    double highest = 1;
    for (const Bar& bar : bars) {
        // The axis reads a label as HTML and drops one that it has already, as with a truck that had two drivers.
        QString label = bar.category.toHtmlEscaped();
        // Spaces are added until the label is unique: a second "A" becomes "A" with one space and
        // a third "A" with two. An empty label becomes a single space. Labels and values thus stay
        // equal in number, and each bar keeps its own category.
        while (label.isEmpty() || labels.contains(label))
            label += u' ';
        labels << label;
        values << bar.value.to_double();
        highest = std::max(highest, values.last());
    }
    const bool crowded = labels.join(u' ').size() > 110;
    QFont small = font();
    small.setPixelSize(11);

    auto* set = new QBarSet({});
    set->append(values);
    set->setColor(palette().highlight().color());
    set->setLabelColor(colours::ink);
    set->setLabelFont(small);
    auto* series = new QBarSeries;
    series->append(set);
    series->setLabelsVisible(bars.size() <= 30);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    // The precision counts significant digits. Qt's default of 6 would round larger figures.
    series->setLabelsPrecision(12);
    chart()->addSeries(series);

    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    categories->setGridLineVisible(false);
    categories->setLabelsAngle(crowded ? -90 : 0);
    auto* scale = new QValueAxis;
    for (QAbstractAxis* axis : std::initializer_list<QAbstractAxis*>{categories, scale}) {
        axis->setLabelsFont(small);
        axis->setTruncateLabels(false);
        // The axis joins the chart before the series is attached to it, and the series was added
        // above for the same reason.
        chart()->addAxis(axis, axis == scale ? Qt::AlignLeft : Qt::AlignBottom);
        series->attachAxis(axis);
    }
    const double top = highest * 1.15; // Room for the figure above the highest bar.
    // With a highest bar of 200, `top` is 230 and the step 50, which makes 5 steps, a range of 0
    // to 250 and 6 ticks, as both ends count. Each tick is a whole number, so the label format
    // without decimals loses nothing.
    const int steps = static_cast<int>(std::ceil(top / step_for(top)));
    scale->setRange(0, steps * step_for(top));
    scale->setTickCount(steps + 1);
    scale->setLabelFormat("%.0f");
    show();
}

} // namespace remicon
