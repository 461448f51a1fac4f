#pragma once

#include "platform/system/folder.h"

namespace remicon {

/// Where a database is: an ODBC data-source name, an ODBC connection string, or "sqlite:PATH".
class Source {
public:
    /// A relative SQLite path starts at `folder`.
    Source(const QString& text, const Folder& folder, QString user);

    bool is_sqlite() const { return !m_sqlite_path.isEmpty(); }
    const QString& sqlite_path() const { return m_sqlite_path; }
    const QString& user() const { return m_user; }
    /// What Qt's ODBC driver is given. The password stays apart: the driver searches the name for words like ".dsn".
    struct OdbcLogin {
        QString database_name, password;
        bool locks_time_out = false; ///< The server has been told at the login how long to wait for a lock.
    };
    OdbcLogin odbc_login(const QString& password) const;

    /// A source's text without any password attribute, fit to be stored or shown.
    static QString without_password(const QString& text);

private:
    QString m_text;
    QString m_sqlite_path;
    QString m_user;
};

} // namespace remicon
