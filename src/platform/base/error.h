#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <source_location>

namespace remicon {

/// `text` with the values of passwords masked where they stand as passwords: a connection string's PWD=, Password=
/// or PASSWD=, the same in an address's query (?password=...&), the password of an address such as
/// http://user:password@host, and SQL's PASSWORD '...'. It never looks for a password's own letters: stars put
/// wherever they happen to occur would garble the text and spell the password out.
QString without_secrets(QString text);

/// The one exception of the system. The error dialog shows all of it, so it never holds a secret: whatever a
/// driver or a library says goes through `without_secrets`.
class Error : public std::exception {
public:
    /// Operators quote these numbers on the telephone: never renumber them.
    enum Code {
        Unexpected = 1,
        FileMissing = 101,
        FileUnreadable = 102,
        FileUnwritable = 103,
        FileInUse = 104,
        FileDamaged = 105,
        TableNotOpen = 201,
        NoSuchField = 202,
        BadValue = 203,
        RowGone = 204,
        NotConnected = 301,
        ServerRefused = 302,
        DuplicateKey = 303,
        Deadlock = 304,
        Device = 401,
        BadLayout = 501,
    };

    /// `statement` is the SQL text, or a few words on the operation that failed.
    Error(Code code, QString message, QString statement = {},
          std::source_location where = std::source_location::current());

    Code code() const { return m_code; }
    const QString& message() const { return m_message; }
    const QString& statement() const { return m_statement; }
    int line() const { return static_cast<int>(m_where.line()); }
    QString program() const;
    const char* what() const noexcept override { return m_what.constData(); }

private:
    Code m_code;
    QString m_message;
    QString m_statement;
    std::source_location m_where;
    QByteArray m_what;
};

/// Runs a step and hands back whatever it threw, as an Error.
std::optional<Error> failure_of(const std::function<void()>& step);

} // namespace remicon
