#pragma once

#include "platform/forms/grid.h"
#include "platform/forms/layout.h"
#include "platform/forms/text_box.h"
#include "platform/system/files.h"
#include "tickets/ui/correction_steps.h"

namespace remicon {

class ReasonBox;

/// `car_disp`: one plan's trips in delivery order, and their corrections. The list is a copy, which changes only when
/// one of these rebuilds it.
class PlanTicketList : public Form {
public:
    PlanTicketList(Station& station, QWidget* opener, int F_CODE);

    /// Lists the plan from the month's tickets, without unit and remark. Nothing calls it.
    void g_ini();

private:
    QWidget* header();
    QWidget* console_buttons();
    Item common_buttons();
    Button* button(const QString& name, const QString& caption, const std::function<void()>& action);

    /// Reads the plan's tickets anew, and makes the first current.
    void grid1_ini();
    void list_from(View& tickets, int columns);
    void follow_in_day_view();
    void correct_current(Correction correction);
    void correct(Correction correction, const Row& ticket, const QString& reason = {});
    void reprint_range();
    void renumber();
    void move_all();
    void quit();

    Station& m_station;
    const int m_plan;
    MainFormLock m_lock;
    std::optional<MarkerFile> m_marker;
    Cursor myResult;

    Grid* m_grid = new Grid("Grid1");
    std::vector<std::pair<Field, TextBox*>> m_header_boxes;
    TextBox* m_volume;
    TextBox* m_trips;
    TextBox* m_from;
    TextBox* m_to;
    Combo* m_target = nullptr;
    Label* m_notice = new Label("notice", "자료 정리중 입니다. 잠시만...");
    ReasonBox* m_reason_box = nullptr;
};

} // namespace remicon
