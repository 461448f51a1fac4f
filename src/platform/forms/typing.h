#pragma once

#include "platform/table/field.h"

// What a text box takes as typed, for a field under a mask.
namespace remicon {

/// Qt's input mask for a mask with literals, which is typed over in place, as QLineEdit does well.
QString qt_mask(const Mask& mask);

/// Whether a box of `field` under `mask` takes the text that typing would leave, which it may mend: a number's
/// leading separator goes, and a text that runs past the field's width at its end is cut there. `qt_masked` says
/// whether the box types over Qt's input mask; `in_the_middle`, whether the cursor stands before the text's end.
bool takes_typed(const Field& field, const Mask& mask, QString& typed, bool qt_masked, bool in_the_middle);

/// Whether a box under Qt's input mask shows the mask's literals and nothing else: no text.
bool shows_only_literals(const Mask& mask, const QString& shown);

} // namespace remicon
