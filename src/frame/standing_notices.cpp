/*
 * Keeps lost connections, unprinted tickets and the printer's state, and joins them into one line
 * of text. Changes raise the event, after which a listener can fetch text() again. A loss is only
 * recorded when it happens; the box about it waits for tell_news.
 */
#include "frame/standing_notices.h"

namespace remicon {

void StandingNotices::watch(Database& database, const QString& said, const QString& shown) {
    // The texts are captured by value because the loss comes long after this call; the database is
    // held by reference and must outlive the subscription.
    database.lost.on(this, [this, &database, said, shown] {
        // The truck database has two connections, and one loss is enough to know of.
        if (std::ranges::any_of(m_lost, [&](const Lost& each) { return each.title == database.title(); }))
            return;
        m_lost.push_back({database.title(), said, shown, m_clock.now().time()});
        changed.raise();
    });
}

void StandingNotices::tell_news() {
    // An index and a copy, not iterators: a loss arriving while the box is open appends to m_lost
    // and may move its elements. The size is read again each round, so that loss is told too.
    for (std::size_t each = 0; each < m_lost.size(); ++each) {
        if (std::exchange(m_lost[each].told, true)) // Before the box opens: an error behind it tells again.
            continue;
        const Lost lost = m_lost[each];
        m_user.tell(lost.title + " 서버와의 연결이 " + lost.since.toString(u"hh:mm") + "에 끊어졌습니다.\n\n" +
                        lost.said + "\n서버를 살린 뒤 이 프로그램을 다시 시작하십시오.",
                    "서버 연결 끊김", Icon::Stop);
    }
}

void StandingNotices::print_failed(const QDate& day, int ticket, const QString& reprint) {
    // One reprint hint serves all tickets, and the latest wins. A repeated failure adds no second
    // entry but still raises the event, as the hint may differ.
    m_reprint = reprint;
    if (std::ranges::find(m_unprinted, std::pair(day, ticket)) == m_unprinted.end())
        m_unprinted.emplace_back(day, ticket);
    changed.raise();
}

void StandingNotices::printed(const QDate& day, int ticket) {
    if (std::erase(m_unprinted, std::pair(day, ticket)) > 0)
        changed.raise();
}

bool StandingNotices::is_unprinted(const QDate& day, int ticket) const {
    return std::ranges::find(m_unprinted, std::pair(day, ticket)) != m_unprinted.end();
}

void StandingNotices::printer_waiting(const QString& said) {
    // The old text is compared with the new, so repeating the same state raises nothing.
    if (std::exchange(m_printer_waiting, said) != said)
        changed.raise();
}

QString StandingNotices::text() const {
    QStringList parts;
    if (!m_lost.empty()) {
        QStringList titles;
        for (const Lost& each : m_lost)
            titles << each.title;
        // All titles are listed, but the time and short text come from the first loss: after
        // losses at 10:05 and 10:20 the line says 10:05.
        parts << titles.join(u'·') + " 서버 끊김(" + m_lost.front().since.toString(u"hh:mm") +
                     "): " + m_lost.front().shown + " 서버를 살린 뒤 다시 켜세요.";
    }
    if (!m_unprinted.empty()) {
        QStringList numbers;
        // A ticket of another day, left from before a restart, names its day.
        for (const auto& [day, ticket] : m_unprinted)
            numbers << (day == m_clock.now().date() || !day.isValid()
                            ? QString::number(ticket)
                            : day.toString(u"M/d ") + QString::number(ticket));
        parts << "송장 " + numbers.join(", ") + "번 인쇄실패: " + m_reprint;
    }
    if (!m_printer_waiting.isEmpty())
        parts << m_printer_waiting;
    return parts.join("   ");
}

} // namespace remicon
