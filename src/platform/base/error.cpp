#include "platform/base/error.h"

#include <QRegularExpression>

namespace remicon {

QString without_secrets(QString text) {
    using Pattern = QRegularExpression;
    constexpr auto any_case = Pattern::CaseInsensitiveOption;
    static const Pattern sql(R"((\bPASSWORD\s+)'(?:[^']|'')*')", any_case);
    static const Pattern query(R"(([?&](?:PWD|PASSWORD|PASSWD)=)[^&#\s]*)", any_case);
    static const Pattern attribute(R"((?<![\w.?&-])((?:PWD|PASSWORD|PASSWD)\s*=\s*)(?:\{(?:[^}]|\}\})*\}?|[^;\r\n]*))",
                                   any_case);
    static const Pattern address(R"((\b[a-z][a-z0-9+.-]*://[^\s/?#@:]*):[^\s/?#@]*@)", any_case);
    return text.replace(sql, R"(\1'***')")
        .replace(query, R"(\1***)")
        .replace(attribute, R"(\1***)")
        .replace(address, R"(\1:***@)");
}

Error::Error(Code code, QString message, QString statement, std::source_location where)
    : m_code(code), m_message(without_secrets(std::move(message))), m_statement(without_secrets(std::move(statement))),
      m_where(where), m_what((m_message + " [" + m_statement + "]").toUtf8()) {}

QString Error::program() const {
    // The compiler gives the whole signature; the first name that is followed by "(" is the routine.
    static const QRegularExpression routine(R"(([^\s:*&(<]+)\()");
    const QString name = routine.match(QString::fromUtf8(m_where.function_name())).captured(1);
    const QString file = QString::fromUtf8(m_where.file_name()).section('/', -1);
    return name.isEmpty() ? file : name + " (" + file + ")";
}

std::optional<Error> failure_of(const std::function<void()>& step) {
    try {
        step();
        return std::nullopt;
    } catch (const Error& error) {
        return error;
    } catch (const std::exception& other) {
        return Error(Error::Unexpected, "예상하지 못한 오류입니다.", QString::fromLocal8Bit(other.what()));
    }
}

} // namespace remicon
