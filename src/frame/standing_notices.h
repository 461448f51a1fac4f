#pragma once

#include "platform/base/event.h"
#include "platform/base/operator.h"
#include "platform/sql/database.h"
#include "platform/system/clock.h"

#include <QDate>

namespace remicon {

/// What a station keeps in front of its operator until it has been dealt with, on a line that the panels' reports and
/// the other messages do not overwrite: a lost connection until the station is started again, and each ticket that
/// was stored but not printed until it is printed.
class StandingNotices : public QObject {
public:
    StandingNotices(Operator& user, const Clock& clock) : m_user(user), m_clock(clock) {}

    /// From now on a loss of this connection stands. `said` is what the loss stops, in a sentence or two, and
    /// `shown` the same in a few words for the line.
    void watch(Database& database, const QString& said, const QString& shown);
    /// Tells the operator, once each, of the connections lost since the last telling. Called when nothing else is
    /// being done, since it waits for an answer.
    void tell_news();

    /// A stored ticket did not reach the printer; `reprint` says how to print it again.
    void print_failed(const QDate& day, int ticket, const QString& reprint);
    /// A ticket reached the printer. It settles only itself.
    void printed(const QDate& day, int ticket);
    bool is_unprinted(const QDate& day, int ticket) const;
    /// The printer took a ticket but is stopped, so that the day's tickets pile up in it unseen: `said` stands until a
    /// print finds the printer going, or fails and says so itself. Empty: it is going.
    void printer_waiting(const QString& said);

    /// The line; empty when nothing stands.
    QString text() const;
    Event<> changed;

private:
    struct Lost {
        QString title;
        QString said, shown;
        QTime since;
        bool told = false;
    };

    Operator& m_user;
    const Clock& m_clock;
    std::vector<Lost> m_lost;
    std::vector<std::pair<QDate, int>> m_unprinted;
    QString m_reprint;
    QString m_printer_waiting;
};

} // namespace remicon
