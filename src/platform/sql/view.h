#pragma once

#include "platform/sql/database.h"
#include "platform/table/cursor.h"

namespace remicon {

/// A cursor over rows of a server table, in key order until it is given another. A change goes to the server at
/// once, and reaches the cursor only when the server has taken it.
class View : public Cursor {
public:
    struct Definition {
        QString condition = {};                      ///< Empty: every row.
        std::function<Parameters()> parameters = {}; ///< Asked at each re-read.
        Fields columns = {};                         ///< With the key. Empty: all. ODBC is slow per column.
    };

    /// Empty until the first `requery`.
    View(Database& database, const ServerTable& table, Definition definition);
    View(Database& database, const ServerTable& table) : View(database, table, Definition{}) {}

    Database& database() const { return m_database; }
    const ServerTable& table() const { return m_table; }
    void requery() override;
    /// What `requery` reads, and the rows read so, which may come from a batch of readings.
    Database::Reading reading() const;
    void take(Rows rows) { load(std::move(rows)); }

protected:
    void store_update(const Row& before, const Row& after, std::source_location where) override;
    Key store_append(const Row& row, std::source_location where) override;
    void store_remove(const Row& row, std::source_location where) override;

private:
    Database& m_database;
    const ServerTable& m_table;
    Definition m_definition;
};

} // namespace remicon
