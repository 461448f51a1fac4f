#pragma once

#include "platform/base/error.h"
#include "platform/base/event.h"
#include "platform/sql/server_table.h"
#include "platform/sql/source.h"

class QSqlError;
class QSqlQuery;

namespace remicon {

/// SQL text, which remembers where it was written for the error dialog. Values never go into it: they are "?".
struct Sql {
    Sql(QString text, std::source_location where = std::source_location::current())
        : text(std::move(text)), where(where) {}
    Sql(const char* text = "", std::source_location where = std::source_location::current())
        : text(text), where(where) {}

    QString text;
    std::source_location where;
};

using Parameters = std::vector<Value>;

/// One connection. Whatever the server refuses is thrown. Outside a Transaction each statement commits by itself.
/// Other programs write these tables too: a NULL is read as blank or 0, but a condition must allow for it itself.
/// Nothing reconnects a connection that is lost: from then on every statement is refused at once.
class Database {
public:
    enum Dialect { SQLite, PostgreSQL, Other };
    enum Opening { Existing, CreateIfMissing };

    /// `title` names the database to the operator.
    explicit Database(QString title = {});
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    /// Throws Error::NotConnected.
    void connect(const Source& source, Opening opening = Existing);
    void disconnect();
    bool is_connected() const { return !m_connection.isEmpty(); }
    /// The server has gone, or the database file can no longer be read or written, since the connection was made.
    bool is_lost() const { return m_lost; }
    const QString& title() const { return m_title; }
    Dialect dialect() const { return m_dialect; }
    /// In lower case.
    QStringList table_names();

    /// Returns the number of rows affected.
    int execute(const Sql& sql, const Parameters& parameters = {});
    /// The result's columns are read, in order, as the fields of `result`.
    Rows select(const Structure& result, const Sql& sql, const Parameters& parameters = {});
    /// What `select` is given, to be sent together with others.
    struct Reading {
        Structure result;
        Sql sql;
        Parameters parameters = {};
    };
    /// The rows of each reading, in order. PostgreSQL is sent them as one batch, which is one round trip; a failure
    /// of any of them is thrown as a failure of the whole.
    std::vector<Rows> select_each(const std::vector<Reading>& readings);
    /// The first column of the first row, read as `field`; blank when there is none.
    template <TypedField F>
    typename F::value_type scalar(const F& field, const Sql& sql, const Parameters& parameters = {}) {
        const Rows rows = select({field}, sql, parameters);
        return rows.empty() ? typename F::value_type{} : rows.front()[field];
    }

    /// Whole rows of a table. The condition may end in ORDER BY; an empty one takes every row.
    Rows fetch(const ServerTable& table, const Sql& condition = {}, const Parameters& parameters = {});
    /// The server's present row with the key that `row` has.
    std::optional<Row> refetch(const ServerTable& table, const Row& row);
    /// Sends `columns`, or else every field that the row shares with the table.
    void insert(const ServerTable& table, const Row& row, const Fields& columns = {});
    /// Sends only the fields that differ. Throws Error::RowGone when no row has the key of `before`.
    void update(const ServerTable& table, const Row& before, const Row& after);
    /// Returns false when the row was gone already.
    bool remove(const ServerTable& table, const Row& row);
    void call(const Procedure& procedure, const Parameters& parameters);

    /// Raised before each statement, "COMMIT" included, for tracing it or making it fail.
    Event<const QString&> about_to_run;
    /// Raised once, when a failure shows that the connection is lost, before the failure is thrown.
    Event<> lost;

private:
    friend class Transaction;
    void begin();
    void commit();
    void rollback() noexcept;
    /// Refuses a database that cannot carry Korean, and sets what the login could not.
    void check_postgresql(const QStringList& session_settings);
    void require_connection(const Sql& sql) const;
    QSqlQuery run(const Sql& sql, const Parameters& parameters);
    Rows rows_of(QSqlQuery& query, const Structure& result, const Sql& sql);
    /// The Error for a failure that the driver reports, after noting whether it has cost the connection.
    Error failure(Error::Code code, const QSqlError& error, const Sql& sql, void* statement = nullptr);

    QString m_title;
    QString m_connection;
    Dialect m_dialect = Other;
    bool m_in_transaction = false;
    bool m_spoilt = false; ///< A statement has failed since the transaction began.
    bool m_lost = false;
    bool m_opening = false;
};

} // namespace remicon
