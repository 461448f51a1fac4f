#include "platform/sql/source.h"

#include "platform/system/odbc.h"

#include <QRegularExpression>

namespace remicon {
namespace {

QString without_attribute(QString text, const QString& names) {
    const QRegularExpression attribute(R"((?<=^|;)\s*(?:)" + names + R"()\s*=\s*(?:\{(?:[^}]|\}\})*\}|[^;]*);?)",
                                       QRegularExpression::CaseInsensitiveOption);
    return text.remove(attribute);
}

QString braced(QString value) {
    static const QRegularExpression plain("^[A-Za-z0-9_]*$");
    return plain.match(value).hasMatch() ? value : u'{' + value.replace("}", "}}") + u'}';
}

/// Qt itself writes "DSN=" before any text that names neither a driver nor a server.
QString as_database_name(const QString& text) {
    static const QRegularExpression data_source(R"((?<=^|;)\s*DSN\s*=([^;]*))",
                                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch named = data_source.match(text);
    if (!named.hasMatch() || text.contains("DRIVER=", Qt::CaseInsensitive) ||
        text.contains("SERVER=", Qt::CaseInsensitive))
        return text;
    return named.captured(1).trimmed() + u';' + without_attribute(text, "DSN");
}

/// Whether the text names PostgreSQL's own ODBC driver, by its name in odbcinst.ini or by its file.
bool names_postgresql_driver(const QString& text) {
    static const QRegularExpression driver(R"((?<=^|;)\s*Driver\s*=\s*\{?[^;]*(?:postgres|psqlodbc))",
                                           QRegularExpression::CaseInsensitiveOption);
    return driver.match(text).hasMatch();
}

/// PostgreSQL's ODBC driver, whatever the data source says. Each of these saves round trips to the server, which
/// the console waits for. A failed statement rolls back its whole transaction, as the transaction guard does anyway,
/// instead of each statement being wrapped in a savepoint and released after it. Values are written into the
/// statement by the driver, quoted as the server reads them, so that no statement is prepared on the server and
/// deallocated after it. The lock timeout comes with the login, not as a statement of its own, unless the data
/// source, named in the text or in `name`, has libpq options of its own, which one given here would replace.
QString with_postgresql_options(QString text, const QString& name, bool& locks_time_out) {
    text = without_attribute(text, "Protocol|A1|UseServerSidePrepare|C8");
    if (!text.endsWith(u';'))
        text += u';';
    text += "Protocol=7.4-1;UseServerSidePrepare=0;";
    locks_time_out =
        without_attribute(text, "Pqopt|D5") == text &&
        (name.isEmpty() || (odbc::attribute_of(name, "Pqopt").isEmpty() && odbc::attribute_of(name, "D5").isEmpty()));
    if (locks_time_out)
        text += "Pqopt={options='-c lock_timeout=5s'};";
    return text;
}

} // namespace

Source::Source(const QString& text, const Folder& folder, QString user) : m_text(text), m_user(std::move(user)) {
    const QString prefix = "sqlite:";
    if (text.startsWith(prefix, Qt::CaseInsensitive))
        m_sqlite_path = folder.path(text.sliced(prefix.size()));
}

Source::OdbcLogin Source::odbc_login(const QString& password) const {
    const QString user_names = "UID|Username";
    const bool is_name = !m_text.contains(u'=');
    QString text = is_name ? without_attribute(odbc::connection_string(m_text), user_names) : m_text;
    if (!password.isEmpty())
        text = without_password(text);
    if (!text.endsWith(u';'))
        text += u';';
    static const QRegularExpression data_source(R"((?<=^|;)\s*DSN\s*=\s*([^;]*))",
                                                QRegularExpression::CaseInsensitiveOption);
    const QString name = is_name ? m_text : data_source.match(text).captured(1).trimmed();
    bool locks_time_out = false;
    if (names_postgresql_driver(text) ||
        (!name.isEmpty() && names_postgresql_driver("Driver=" + odbc::attribute_of(name, "Driver"))))
        text = with_postgresql_options(text, name, locks_time_out);
    if (without_attribute(text, user_names) == text)
        text += "UID=" + braced(m_user) + u';';
    return {as_database_name(text.chopped(1)), braced(password), locks_time_out};
}

QString Source::without_password(const QString& text) {
    return without_attribute(text, "PWD|Password");
}

} // namespace remicon
