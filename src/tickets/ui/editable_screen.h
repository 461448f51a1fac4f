#pragma once

#include "tickets/ui/correction_steps.h"
#include "tickets/ui/day_list_form.h"

namespace remicon {

/// `sujung1`: the day's tickets, edited in place. No screen opens it.
class EditableScreen : public DayListForm {
public:
    EditableScreen(Station& station, QWidget* opener);

private:
    static std::vector<GridColumn> columns();
    void cell_edited(CellEdit& edit);
    void enter_pressed();
    /// Nothing when the picker was closed without a choice.
    std::optional<Row> vehicle_for(const QString& typed);
    void store(const Row& ticket, const Row& edited, Fields fields, bool as_modified);
    void retotal_last_plan();
};

} // namespace remicon
