#pragma once

#include "frame/station.h"
#include "platform/forms/form.h"

namespace remicon {

/// Shows a form without waiting for it, and keeps the main form disabled until it closes. It outlives a screen that
/// opened it, but never the main form.
void open_over_main_form(Station& station, std::unique_ptr<Form> form);

} // namespace remicon
