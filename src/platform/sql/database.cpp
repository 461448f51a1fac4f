/*
 * Runs SQL over one Qt connection, to SQLite directly or to a server through ODBC, and turns
 * driver errors into Error. The methods for rows and tables build their text and end in run, by
 * way of execute or select. run refuses to work without a live link and notes failed statements in
 * m_spoilt, which commit looks at. failure decides whether an error also means that the link is
 * gone; from then on statements are refused until connect is called again.
 */
#include "platform/sql/database.h"

#include "platform/sql/driver_failures.h"
#include "platform/sql/driver_values.h"
#include "platform/system/secrets.h"

#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>
#include <QUuid>

namespace remicon {

Database::Database(QString title) : m_title(std::move(title)) {}

Database::~Database() {
    disconnect();
}

// Gives up the present link first, so a failed call leaves no connection at all, not the old one.
// Whatever Error occurs while the link is being made reaches the caller as NotConnected.
void Database::connect(const Source& source, Opening opening) {
    disconnect();
    m_lost = false;
    const auto failure = [&](const QString& reason) {
        return Error(Error::NotConnected, m_title + " 서버에 연결할 수 없습니다: " + reason, "서버 연결");
    };
    // SQLite would create a missing file and open it as an empty database.
    if (source.is_sqlite() && opening == Existing && !QFile::exists(source.sqlite_path()))
        throw failure(source.sqlite_path());

    const QString password = source.is_sqlite() ? QString() : database_password(source.user());
    // A fresh name for each link, because Qt keeps connections in one list for the whole program
    // and replaces an entry whose name is used again.
    m_connection = QUuid::createUuid().toString();
    const QScopedValueRollback connecting(m_opening, true); // A connection that fails now was never made: not lost.
    // `link` lives inside the try, so it is gone before the handler calls disconnect: Qt wants no
    // QSqlDatabase object left in use when a connection is removed.
    try {
        QSqlDatabase link = QSqlDatabase::addDatabase(source.is_sqlite() ? "QSQLITE" : "QODBC", m_connection);
        const Source::OdbcLogin login =
            source.is_sqlite() ? Source::OdbcLogin{source.sqlite_path()} : source.odbc_login(password);
        link.setDatabaseName(login.database_name);
        // SQLite waits up to 5000 ms for a lock that another connection holds; an ODBC login gives
        // up after 5 seconds.
        link.setConnectOptions(source.is_sqlite() ? "QSQLITE_BUSY_TIMEOUT=5000"
                                                  : "SQL_ATTR_ODBC_VERSION=SQL_OV_ODBC3;SQL_ATTR_LOGIN_TIMEOUT=5");
        // What the driver says is masked where a secret stands in it, by the Error; never by looking for the
        // password's letters, whose stars would spell it out.
        if (login.narrow_driver)
            throw failure("PostgreSQL의 ANSI 드라이버로는 한글을 주고받을 수 없습니다. 데이터 원본의 드라이버를 "
                          "\"PostgreSQL Unicode\"로 바꾸십시오.");
        if (!link.open({}, login.password))
            throw failure(reason_of(link.lastError()));
        // The ODBC driver knows the kind of server only once the link is open. The dialect must be
        // set before the first run, which converts values by it.
        m_dialect = source.is_sqlite()                                    ? SQLite
                    : link.driver()->dbmsType() == QSqlDriver::PostgreSQL ? PostgreSQL
                                                                          : Other;
        if (m_dialect == SQLite)
            run("PRAGMA journal_mode = WAL", {}); // A report in the office must not hold up a ticket.
        else if (m_dialect == PostgreSQL)
            check_postgresql(login.session_settings);
    } catch (const Error& error) {
        disconnect();
        // Failures that already say NotConnected pass unchanged. Others, such as the wrong
        // encoding found by check_postgresql, are wrapped and keep their message as the reason.
        throw error.code() == Error::NotConnected ? error : failure(error.message());
    }
}

// Applies the settings and asks for the encoding in a single statement. The set_config calls are
// further columns that take effect when the server evaluates them; select reads only the first
// column.
void Database::check_postgresql(const QStringList& session_settings) {
    // Settings that the login could not carry: a lock that another program forgot must not hold up a ticket, nor
    // may a silent link hold the locks of a cut transaction on the server.
    QString sql = "SELECT current_setting('server_encoding')";
    for (const QString& setting : session_settings) {
        const QString name = setting.section(u'=', 0, 0);
        // The text is split at the first "=", so a value may contain more of them. The final false
        // makes the setting last for the session and not just for the transaction.
        const QString set = QString("set_config('%1', '%2', false)").arg(name, setting.section(u'=', 1));
        // PostgreSQL knows tcp_user_timeout from version 12 on; the CASE keeps an older server
        // from evaluating the call and refusing the whole statement.
        sql += name != "tcp_user_timeout"
                   ? ", " + set
                   : ", CASE WHEN current_setting('server_version_num')::int >= 120000 THEN " + set + " END";
    }
    constexpr Text encoding{"encoding", 20};
    const QString found = select({encoding}, sql).at(0)[encoding];
    // EUC_KR carries Korean too: a sales database that another program made may be one.
    if (found.compare("UTF8", Qt::CaseInsensitive) != 0 && found.compare("EUC_KR", Qt::CaseInsensitive) != 0)
        throw Error(Error::BadValue,
                    "데이터베이스의 인코딩(" + found +
                        ")으로는 한글을 담을 수 없습니다. 인코딩을 UTF8로 하여 데이터베이스를 다시 만들고, 데이터 "
                        "원본의 드라이버는 \"PostgreSQL Unicode\"로 하십시오.",
                    sql);
}

void Database::disconnect() {
    if (is_connected())
        QSqlDatabase::removeDatabase(std::exchange(m_connection, {}));
}

// Names come in lower case, so callers must compare them in lower case. On PostgreSQL they are the
// tables, views and partitioned tables that can be reached without naming a schema.
QStringList Database::table_names() {
    constexpr Text name{"name", 128};
    if (m_dialect == Other) {
        // The driver's own table list does not go through run, so the connection has to be checked
        // here.
        require_connection("테이블 목록");
        return QSqlDatabase::database(m_connection, false).tables().join(u'\n').toLower().split(u'\n');
    }
    QStringList names;
    for (const Row& row : select({name}, m_dialect == SQLite ? "SELECT name FROM sqlite_master"
                                                             : "SELECT relname FROM pg_class WHERE relkind IN "
                                                               "('r', 'v', 'p') AND pg_table_is_visible(oid)"))
        names << row[name].toLower();
    return names;
}

// Tells a link that was never made from one that broke. m_lost is cleared only by connect.
void Database::require_connection(const Sql& sql) const {
    if (!is_connected())
        throw Error(Error::NotConnected, m_title + " 서버에 연결되어 있지 않습니다.", sql.text, sql.where);
    if (m_lost)
        throw Error(Error::NotConnected,
                    m_title + " 서버와의 연결이 끊어졌습니다. 서버를 살린 뒤 프로그램을 다시 시작하세요.", sql.text,
                    sql.where);
}

// Returns the error for the caller to throw. An ordinary refusal keeps the code passed in; an
// error that costs the connection becomes NotConnected and raises `lost`, once per link.
Error Database::failure(Error::Code code, const QSqlError& error, const Sql& sql, void* statement) {
    const QString reason = reason_of(error);
    if (m_lost || m_opening ||
        !costs_connection(QSqlDatabase::database(m_connection, false), error, statement, m_dialect == SQLite))
        return Error(code, reason, sql.text, sql.where);
    // Set before the signal is raised, so a listener that tries a statement is turned away by
    // require_connection and does not raise `lost` again.
    m_lost = true;
    lost.raise();
    return Error(Error::NotConnected, m_title + " 서버와의 연결이 끊어졌습니다: " + reason, sql.text, sql.where);
}

// The query comes back executed and standing before its first row. Parameters are bound by
// position, so their order must be that of the question marks.
QSqlQuery Database::run(const Sql& sql, const Parameters& parameters) {
    require_connection(sql);
    // Assumes failure until the statement has succeeded, so any exception on the way leaves the
    // mark standing. On success the earlier value returns, not false: one refused statement
    // followed by a good one still blocks the commit.
    const bool spoilt_before = std::exchange(m_spoilt, true);
    about_to_run.raise(sql.text);
    // The false keeps Qt from reopening a closed link by itself; a reopened one would lack the
    // session settings made in check_postgresql.
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // Rows are read once from first to last, so the driver need not keep them for going back.
    query.setForwardOnly(true);
    // Asks the driver to hand over decimals as text where it can, so that they do not lose digits
    // as doubles.
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    bool done = parameters.empty() ? query.exec(sql.text) : query.prepare(sql.text);
    if (done && !parameters.empty()) {
        for (const Value& value : parameters)
            query.addBindValue(to_driver(value, m_dialect == SQLite));
        done = query.exec();
    }
    if (!done)
        throw failure(code_of(query, m_dialect == SQLite), query.lastError(), sql, handle_of(query.result()->handle()));
    m_spoilt = spoilt_before;
    return query;
}

// Returns the number of rows affected, or -1 when the driver cannot tell.
int Database::execute(const Sql& sql, const Parameters& parameters) {
    return run(sql, parameters).numRowsAffected();
}

Rows Database::select(const Structure& result, const Sql& sql, const Parameters& parameters) {
    QSqlQuery query = run(sql, parameters);
    return rows_of(query, result, sql);
}

// PostgreSQL gets all readings as one text and answers in one round trip; other dialects, and a
// single reading, go one by one. The results stand in the order of the readings.
std::vector<Rows> Database::select_each(const std::vector<Reading>& readings) {
    std::vector<Rows> results;
    if (m_dialect != PostgreSQL || readings.size() < 2) {
        for (const Reading& each : readings)
            results.push_back(select(each.result, each.sql, each.parameters));
        return results;
    }
    QStringList texts;
    Parameters parameters;
    for (const Reading& each : readings) {
        texts << each.sql.text;
        // The parameters are strung together in the order of the texts, as the question marks are
        // numbered through the joined statement: two for the first reading and one for the second
        // make three.
        parameters.insert(parameters.end(), each.parameters.begin(), each.parameters.end());
    }
    const Sql sql{texts.join(";\n"), readings.front().sql.where};
    QSqlQuery query = run(sql, parameters);
    for (const Reading& each : readings) {
        // After execution the first result is already current, so moving on starts with the second
        // reading. Errors from here on carry the joined text and the place of the first reading.
        if (&each != &readings.front() && !query.nextResult())
            throw failure(Error::ServerRefused, query.lastError(), sql, handle_of(query.result()->handle()));
        results.push_back(rows_of(query, each.result, sql));
    }
    return results;
}

// Columns are matched to the fields by position, not by name, so the SELECT must list them in the
// order of the structure.
Rows Database::rows_of(QSqlQuery& query, const Structure& result, const Sql& sql) {
    Rows rows;
    while (query.next()) {
        std::vector<Value> values;
        values.reserve(result.size());
        for (int column = 0; const Field& field : result.fields())
            values.push_back(from_driver(query.value(column++), field));
        rows.emplace_back(result, std::move(values));
    }
    // next() returns false at the end and on an error alike; without this check a broken reading
    // would pass for a short result.
    if (query.lastError().isValid())
        throw failure(Error::ServerRefused, query.lastError(), sql, handle_of(query.result()->handle()));
    return rows;
}

// An empty condition reads the whole table. The columns are listed from the structure itself,
// which gives the order that rows_of expects.
Rows Database::fetch(const ServerTable& table, const Sql& condition, const Parameters& parameters) {
    const QString all = "SELECT " + column_list(table.structure.fields()) + " FROM " + table.name;
    return select(table.structure, {condition.text.isEmpty() ? all : all + " WHERE " + condition.text, condition.where},
                  parameters);
}

// Reads the row again by its key; empty when the server no longer has it.
std::optional<Row> Database::refetch(const ServerTable& table, const Row& row) {
    Parameters key;
    const QString condition = key_condition(table, row, key);
    const Rows rows = fetch(table, condition, key);
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

void Database::insert(const ServerTable& table, const Row& row, const Fields& columns) {
    Fields sent = columns;
    // No columns given means every field of the table that the row carries. Those it lacks are not
    // named in the statement, so the server fills in their defaults.
    if (sent.empty())
        std::ranges::copy_if(table.structure.fields(), std::back_inserter(sent),
                             [&](const Field& field) { return row.structure().has(field); });
    Parameters values;
    for (const Field& field : sent)
        values.push_back(row.value(field));
    execute("INSERT INTO " + table.name + " (" + column_list(sent) + ") VALUES (" + placeholders(sent.size()) + ")",
            values);
}

// Sends only the fields that differ and belong to the table; when there are none, no statement is
// run and a missing row goes unnoticed.
void Database::update(const ServerTable& table, const Row& before, const Row& after) {
    QStringList assignments;
    Parameters values;
    for (const Field& field : before.differences(after)) {
        if (table.structure.has(field)) {
            assignments << field.name() + " = ?";
            values.push_back(after.value(field));
        }
    }
    if (assignments.isEmpty())
        return;
    // The key comes from `before`, so the row is found even when a key column is changed. Its
    // values must follow those of the assignments, as WHERE stands after SET in the statement.
    const QString condition = key_condition(table, before, values);
    const QString sql = "UPDATE " + table.name + " SET " + assignments.join(", ") + " WHERE " + condition;
    if (execute(sql, values) < 1)
        throw Error(Error::RowGone, "고치려는 자료가 서버에 없습니다. 다른 곳에서 지웠거나 바꾸었습니다.", sql);
}

// False means that there was no such row, which is not treated as an error.
bool Database::remove(const ServerTable& table, const Row& row) {
    Parameters key;
    const QString condition = key_condition(table, row, key);
    return execute("DELETE FROM " + table.name + " WHERE " + condition, key) > 0;
}

void Database::call(const Procedure& procedure, const Parameters& parameters) {
    if (m_dialect != SQLite) {
        const QString call = "CALL " + procedure.name + "(" + placeholders(parameters.size()) + ")";
        // Other servers get the call in braces, the ODBC escape that the driver translates into
        // the server's own syntax.
        execute(m_dialect == PostgreSQL ? call : "{" + call + "}", parameters);
        return;
    }
    // SQLite has no procedures, so the stand-in's body runs here.
    static const QRegularExpression numbered(R"(\$(\d))");
    // A body may use its parameters in any order and more than once, while question marks are
    // filled strictly in turn. With $2, $1, $2 in the body and the values a, b, the list becomes
    // b, a, b. Only one digit is read, so a body can number nine parameters at most.
    Parameters in_order;
    for (const QRegularExpressionMatch& match : numbered.globalMatch(procedure.body))
        in_order.push_back(parameters.at(match.captured(1).toInt() - 1));
    execute(QString(procedure.body).replace(numbered, "?"), in_order);
}

// Transactions do not nest. If starting fails, m_in_transaction stays false and a later rollback
// does nothing.
void Database::begin() {
    require_connection("BEGIN");
    if (m_in_transaction)
        throw Error(Error::Unexpected, "트랜잭션 안에서 트랜잭션을 시작했습니다.", "BEGIN");
    QSqlDatabase link = QSqlDatabase::database(m_connection, false);
    if (m_dialect == SQLite)
        execute("BEGIN IMMEDIATE"); // Taking the write lock later could fail halfway.
    else if (!link.transaction())
        throw failure(Error::ServerRefused, link.lastError(), "BEGIN");
    m_in_transaction = true;
    // Failures from before the transaction do not count against its commit.
    m_spoilt = false;
}

// When it throws, m_in_transaction stays set, so the caller still has to call rollback to end the
// transaction.
void Database::commit() {
    // Depending on the driver's settings, the server would keep half of the work, or none, and report success.
    if (m_spoilt)
        throw Error(Error::ServerRefused, "서버가 거절한 명령이 있어 저장하지 않았습니다.", "COMMIT");
    about_to_run.raise("COMMIT");
    QSqlDatabase link = QSqlDatabase::database(m_connection, false);
    if (!link.commit())
        throw failure(Error::ServerRefused, link.lastError(), "COMMIT");
    m_in_transaction = false;
}

// Does nothing without an open transaction, so it may follow a successful commit or be called
// twice. The flag is cleared first, and the driver's answer is ignored.
void Database::rollback() noexcept {
    if (std::exchange(m_in_transaction, false))
        QSqlDatabase::database(m_connection, false).rollback();
}

} // namespace remicon
