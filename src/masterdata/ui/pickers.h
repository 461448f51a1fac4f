#pragma once

#include "masterdata/pick.h"

class QWidget;

namespace remicon {

/// Opens a code-table form and waits until it closes. Nothing when it was left by Esc or the close box; a blank row
/// when the pick was made on an empty list. Vehicles have `pick_vehicle` in vehicles/ui/vehicle_form.h.
///
///     const PickRequest request{.HEAD = Head::Caller, .LOOK_CODE = code->string()};
///     if (const std::optional<Row> customer = pick_code(station, this, CodeTable::Customers, request)) {
///         write_back(station, CodeTable::Customers, request, *customer);
///         name->set_string((*customer)[vrel110::D11_CNAME]);
///     }
///
/// The form locks the main form and writes its marker file by itself. Panel reports go on while it is open.
std::optional<Row> pick_code(Station& station, QWidget* opener, CodeTable table, const PickRequest& request);

} // namespace remicon
