#pragma once

#include "platform/table/row.h"

// The master data of an invented plant. No name or number in it is a real one.
namespace remicon::sample {

struct MasterData {
    Rows staff, customers, sites, mixes, aggregates, cements, admixtures, vehicles;
    /// One order document per site, in the order of `sites`: private ones of K17A, government ones of K18A.
    Rows orders;
};

MasterData master_data(QDate today);

} // namespace remicon::sample
