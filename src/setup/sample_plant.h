#pragma once

#include "platform/sql/database.h"

namespace remicon {

/// Adds an invented plant: master data, orders, two months of tickets and a day that has just begun.
/// Adds nothing, and returns false, when a database holds rows of its own.
bool add_sample_plant(Database& shipping, Database& sales, Database& truck, QDate today);

} // namespace remicon
