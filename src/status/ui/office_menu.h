#pragma once

#include "status/ui/refresh_timer.h"

namespace remicon {

/// `Combo1`: the screens that this station's settings offer.
class OfficeMenu : public Combo {
public:
    OfficeMenu(Station& station, RefreshTimer& refresh, QTimer& footer_timer);

    /// One that is open already comes to the front.
    void open_viewer();

private:
    void add(const QString& caption, const std::function<void()>& action);
    void add_modal(const QString& caption, void (*screen)(Station&, QWidget*));
    void open_unit_form(const QString& HOGI);
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    Station& m_station;
    RefreshTimer& m_refresh;
    std::vector<std::function<void()>> m_actions;
    QPointer<QWidget> m_viewer;
};

} // namespace remicon
