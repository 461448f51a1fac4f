#pragma once

#include "platform/sql/transaction.h"

namespace remicon {

/// Waits until no other station's transaction is busy with `subject`. For taking a code or a number in a table that
/// another program made, which may have no unique key. SQLite takes turns by itself.
inline void take_turns(Transaction& tx, const QString& subject) {
    if (tx->dialect() == Database::PostgreSQL)
        tx->execute("SELECT pg_advisory_xact_lock(hashtext(?))", {subject});
}

} // namespace remicon
