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
    if (without_attribute(text, user_names) == text)
        text += "UID=" + braced(m_user) + u';';
    return {as_database_name(text.chopped(1)), braced(password)};
}

QString Source::without_password(const QString& text) {
    return without_attribute(text, "PWD|Password");
}

} // namespace remicon
