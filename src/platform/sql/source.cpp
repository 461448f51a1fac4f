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

} // namespace

Source::Source(const QString& text, const Folder& folder, QString user) : m_text(text), m_user(std::move(user)) {
    const QString prefix = "sqlite:";
    if (text.startsWith(prefix, Qt::CaseInsensitive))
        m_sqlite_path = folder.path(text.sliced(prefix.size()));
}

QString Source::odbc_connection_string(const QString& password) const {
    const QString user_names = "UID|Username";
    const bool is_name = !m_text.contains(u'=');
    QString text = is_name ? without_attribute(odbc::connection_string(m_text), user_names) : m_text;
    if (!password.isEmpty())
        text = without_password(text);
    if (!text.endsWith(u';'))
        text += u';';
    if (without_attribute(text, user_names) == text)
        text += "UID=" + braced(m_user) + u';';
    return password.isEmpty() ? text : text + "PWD=" + braced(password) + u';';
}

QString Source::without_password(const QString& text) {
    return without_attribute(text, "PWD|Password");
}

} // namespace remicon
