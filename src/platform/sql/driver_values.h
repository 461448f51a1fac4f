#pragma once

#include "platform/table/field.h"

#include <QVariant>

// Between our values and those of Qt's SQL drivers.
namespace remicon {

QVariant to_driver(const Value& value, bool dates_as_text);
Value from_driver(const QVariant& delivered, const Field& field);

} // namespace remicon
