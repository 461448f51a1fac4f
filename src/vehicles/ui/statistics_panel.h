#pragma once

#include "frame/station.h"
#include "platform/forms/grid.h"
#include "platform/forms/text_box.h"

namespace remicon {

/// `_grid_car`: a past day's and its month's figures per vehicle, with their totals. It can be dragged over its host.
class StatisticsPanel : public QWidget {
public:
    StatisticsPanel(Station& station, QWidget* host);

    /// Reads the month up to this day from the server.
    void load(QDate day);

    Event<const QString&> tickets_wanted; ///< A right-click on a vehicle's number.

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_totals();
    void place_totals();
    void order_by(int column);

    Station& m_station;
    QDate m_day;
    Cursor m_myResult2;
    Grid* m_list = new Grid("Grid2");
    QWidget* m_footer = new QWidget;
    TextBox* m_caption = (new TextBox("caption", 10))->display();
    std::map<int, TextBox*> m_totals; ///< By column.
    int m_marked_column = -1;
    QPoint m_old_point;
};

} // namespace remicon
