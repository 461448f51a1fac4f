/*
 * Calls the ODBC libraries directly for data source settings and for the state of handles. The
 * first two functions read odbc.ini by name; the last two question a handle that the caller owns
 * and keeps open.
 */
#include "platform/system/odbc.h"

#include <QByteArrayList>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#undef UNICODE
#include <odbcinst.h>
#include <sql.h>
#include <sqlext.h>

namespace remicon::odbc {

QString connection_string(const QString& data_source) {
    QString attributes;
#ifndef Q_OS_WIN
    const QByteArray name = data_source.toUtf8();
    const auto read = [&](const char* key) {
        QByteArray buffer(8192, '\0');
        // A null key asks for the names of all keys, parted by zero bytes, so the whole buffer is
        // returned and the caller cuts it. The size passed is two short, which leaves zeros at the
        // end.
        SQLGetPrivateProfileString(name.constData(), key, "", buffer.data(), int(buffer.size()) - 2, "odbc.ini");
        return buffer;
    };
    // A value that holds a separator or a brace is braced, or it would end the attribute early.
    const auto value_of = [&](const QByteArray& key) {
        QByteArray value = read(key.constData()).constData();
        // The value a;b} becomes {a;b}}}: the inner brace is doubled, then the whole is enclosed.
        return value.contains(';') || value.contains('{') || value.contains('}') ? '{' + value.replace("}", "}}") + '}'
                                                                                 : value;
    };
    // The sizes differ only when the name goes beyond ASCII: a Korean syllable is one QChar but
    // three bytes in UTF-8.
    if (name.size() != data_source.size())
        for (const QByteArray& key : read(nullptr).split('\0'))
            if (!key.isEmpty() && key.compare("Description", Qt::CaseInsensitive) != 0)
                attributes += QString::fromUtf8(key + '=' + value_of(key) + ';');
#endif
    // Also the way out when no attributes were found, which leaves the lookup of the name to the
    // driver manager.
    return attributes.isEmpty() ? "DSN=" + data_source + u';' : attributes;
}

QString attribute_of(const QString& data_source, const char* key) {
    QByteArray buffer(8192, '\0');
    SQLGetPrivateProfileString(data_source.toUtf8().constData(), key, "", buffer.data(), int(buffer.size()) - 2,
                               "odbc.ini");
    return QString::fromUtf8(buffer.constData());
}

QString sql_state(void* statement_handle) {
    SQLCHAR state[6] = {};
    SQLSMALLINT length = 0;
    SQLGetDiagField(SQL_HANDLE_STMT, statement_handle, 1, SQL_DIAG_SQLSTATE, state, sizeof state, &length);
    return QString::fromLatin1(reinterpret_cast<const char*>(state));
}

std::optional<bool> connection_dead(void* connection_handle) {
    SQLUINTEGER dead = SQL_CD_FALSE;
    // A failed question must not pass for a live connection, so it gives no value instead of
    // false.
    if (!SQL_SUCCEEDED(SQLGetConnectAttr(connection_handle, SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr)))
        return std::nullopt;
    return dead == SQL_CD_TRUE;
}

} // namespace remicon::odbc
