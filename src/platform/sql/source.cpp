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

/// The value of the first of the attributes `names` in the text, unbraced; empty when it has none.
QString value_in(const QString& text, const QString& names) {
    const QRegularExpression attribute(R"((?<=^|;)\s*(?:)" + names + R"()\s*=\s*(\{(?:[^}]|\}\})*\}|[^;]*))",
                                       QRegularExpression::CaseInsensitiveOption);
    QString value = attribute.match(text).captured(1).trimmed();
    if (value.startsWith(u'{') && value.endsWith(u'}'))
        value = value.sliced(1, value.size() - 2).replace("}}", "}");
    return value;
}

/// An attribute as the text has it, or else as the data source `name` has it in odbc.ini.
QString own_attribute(const QString& text, const QString& name, const QStringList& keys) {
    QString value = value_in(text, keys.join(u'|'));
    for (const QString& key : keys)
        if (value.isEmpty() && !name.isEmpty())
            value = odbc::attribute_of(name, key.toUtf8().constData());
    return value;
}

/// Whether the text or the data source names PostgreSQL's own ODBC driver, by its name in odbcinst.ini or by its file.
bool names_postgresql_driver(const QString& driver) {
    static const QRegularExpression postgresql("postgres|psqlodbc", QRegularExpression::CaseInsensitiveOption);
    return postgresql.match(driver).hasMatch();
}

/// PostgreSQL's ODBC driver, whatever the data source says. Each of these saves round trips to the server, which
/// the console waits for. A failed statement rolls back its whole transaction, as the transaction guard does anyway,
/// instead of each statement being wrapped in a savepoint and released after it. Values are written into the
/// statement by the driver, quoted as the server reads them, so that no statement is prepared on the server and
/// deallocated after it.
///
/// A link that goes silent, a cable pulled at a switch or the server's computer losing power, is found by the
/// kernel's probes and by the time that sent bytes wait for their receipt, at both ends: otherwise the console
/// waits in the driver until the kernel gives up, a quarter of an hour later, and the server holds the locks of the
/// transaction that was cut for two hours. The lock timeout and the server's probes come with the login, not as a
/// statement of their own. Libpq's options of the data source (`name`, or the text), for SSL say, are kept, and so
/// is any of these settings that it makes itself; when it has server options of its own, which one given here would
/// replace, the server's settings are left to a statement after the login.
QString with_postgresql_options(QString text, const QString& name, QStringList& session_settings) {
    text = without_attribute(text, "Protocol|A1|UseServerSidePrepare|C8");
    if (!text.endsWith(u';'))
        text += u';';
    text += "Protocol=7.4-1;UseServerSidePrepare=0;";

    constexpr LinkSilence silence = link_silence;
    const QString own = own_attribute(text, name, {"Pqopt", "D5"});
    const auto own_has = [&](const QString& keyword) {
        return QRegularExpression("(?:^|\\s)" + keyword + "\\s*=", QRegularExpression::CaseInsensitiveOption)
            .match(own)
            .hasMatch();
    };
    // The driver refuses a libpq option that one of its own attributes gives too.
    if (own_attribute(text, name, {"KeepaliveTime"}).isEmpty() && !own_has("keepalives_idle"))
        text += QString("KeepaliveTime=%1;").arg(silence.idle);
    if (own_attribute(text, name, {"KeepaliveInterval"}).isEmpty() && !own_has("keepalives_interval"))
        text += QString("KeepaliveInterval=%1;").arg(silence.interval);
    QStringList libpq;
    if (!own.isEmpty())
        libpq << own;
    if (!own_has("keepalives_count"))
        libpq << QString("keepalives_count=%1").arg(silence.count);
    if (!own_has("tcp_user_timeout"))
        libpq << QString("tcp_user_timeout=%1").arg(silence.user_timeout_ms);

    QStringList server;
    for (const QString& setting : {QString("lock_timeout=5s"), QString("tcp_keepalives_idle=%1").arg(silence.idle),
                                   QString("tcp_keepalives_interval=%1").arg(silence.interval),
                                   QString("tcp_keepalives_count=%1").arg(silence.count)})
        if (!own.contains(setting.section(u'=', 0, 0), Qt::CaseInsensitive))
            server << setting;
    if (own_has("options"))
        session_settings = server;
    else if (!server.isEmpty())
        libpq << "options='-c " + server.join(" -c ") + u'\'';
    // A server before version 12 knows no such setting, and would refuse the login that named it.
    if (!own.contains("tcp_user_timeout", Qt::CaseInsensitive))
        session_settings << QString("tcp_user_timeout=%1").arg(silence.user_timeout_ms);
    return without_attribute(text, "Pqopt|D5") + "Pqopt=" + braced(libpq.join(u' ')) + u';';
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
    OdbcLogin login;
    const QString driver = own_attribute(text, name, {"Driver"});
    if (names_postgresql_driver(driver)) {
        text = with_postgresql_options(text, name, login.session_settings);
        static const QRegularExpression narrow("ANSI|psqlodbca", QRegularExpression::CaseInsensitiveOption);
        login.narrow_driver = narrow.match(driver).hasMatch();
    }
    if (without_attribute(text, user_names) == text)
        text += "UID=" + braced(m_user) + u';';
    login.database_name = as_database_name(text.chopped(1));
    login.password = braced(password);
    return login;
}

QString Source::without_password(const QString& text) {
    return without_attribute(text, "PWD|Password");
}

} // namespace remicon
