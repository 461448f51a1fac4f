#pragma once

#include "platform/sql/database.h"

namespace remicon {

/// Creates the tables that the database lacks, with their keys and indexes. One that exists is left as it is.
void create_missing(Database& database, const std::vector<const ServerTable*>& tables);
/// The same for procedures, on PostgreSQL; SQLite needs none, and another server's are its owner's business.
void create_missing(Database& database, const std::vector<const Procedure*>& procedures);

} // namespace remicon
