#pragma once

#include "platform/sql/database.h"

namespace remicon {

/// Creates the tables that the database lacks, with their keys and indexes. One that exists is left as it is.
/// The name of each one made goes into `made` at once, so that it tells also what a failure left behind.
void create_missing(Database& database, const std::vector<const ServerTable*>& tables, QStringList* made = nullptr);
/// The same for procedures, on PostgreSQL; SQLite needs none, and another server's are its owner's business.
void create_missing(Database& database, const std::vector<const Procedure*>& procedures, QStringList* made = nullptr);

} // namespace remicon
