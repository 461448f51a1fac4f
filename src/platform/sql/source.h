#pragma once

#include "platform/system/folder.h"

namespace remicon {

/// How long a link to PostgreSQL may pass nothing, not even the kernel's probes, before its connection counts as
/// lost: about 15 s. A query that the server is still working on is not cut, since the server's kernel answers.
struct LinkSilence {
    int idle = 5, interval = 2, count = 5; ///< Seconds before the first probe, seconds between probes, probes.
    int user_timeout_ms = 15'000;          ///< How long sent bytes may wait for the other end's receipt.
};
inline constexpr LinkSilence link_silence{};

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
        /// The server's settings, as "name=value", that the login could not carry, since the data source has
        /// server options of its own or the server may not know them, and that are set by a statement after it.
        QStringList session_settings;
        /// PostgreSQL's ANSI driver, which passes Korean through the computer's code page, or not at all.
        bool narrow_driver = false;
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
