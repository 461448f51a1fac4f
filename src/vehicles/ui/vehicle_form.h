#pragma once

#include "masterdata/pick.h"

class QWidget;

namespace remicon {

/// Opens the vehicle register `car`, as `pick_code` opens the other code tables. The row has car::CNO and car::NAME.
std::optional<Row> pick_vehicle(Station& station, QWidget* opener, const PickRequest& request = {});

} // namespace remicon
