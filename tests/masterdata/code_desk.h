#pragma once

#include "masterdata/ui/code_form.h"
#include "masterdata/ui/pickers.h"
#include "schema/sales.h"
#include "support/desk.h"
#include "support/plant.h"
#include "vehicles/ui/vehicle_form.h"

namespace remicon {

using L = QStringList;

/// A station over the sample plant's code tables (setup/sample_master_data.cpp).
class CodeDesk {
public:
    explicit CodeDesk(Backend backend = Backend::SQLite, Role role = Role::Console)
        : plant(backend, Plant::Sample), station(plant, role) {}

    /// Opens a form, in which `work` runs with `form` and `grid` set.
    std::optional<Row> open(CodeTable table, const PickRequest& request, const std::function<void()>& work) {
        static const char* const names[] = {"bhap", "gol", "siment", "honhwa", "ger", "hyun", "car"};
        dialogs.form(names[static_cast<int>(table)], [&](QWidget& opened) {
            form = &opened;
            grid = find<Grid>(form, "grid1");
            work();
        });
        return table == CodeTable::Vehicles ? pick_vehicle(station.station(), station.form(), request)
                                            : pick_code(station.station(), station.form(), table, request);
    }
    void manage(CodeTable table, const std::function<void()>& work) {
        open(table, PickRequest::to_manage(), [&] {
            work();
            push("command1");
        });
    }
    void push(const QString& button) const { click(find(form, button)); }
    QString box(const QString& name) const { return shown(form, name); }
    /// The code of the list's current row.
    QString current() const { return shown_rows(grid, {0}).value(grid->currentIndex().row()); }

    Dialogs dialogs;
    Plant plant;
    Running<> station;
    QWidget* form = nullptr;
    Grid* grid = nullptr;
};

} // namespace remicon
