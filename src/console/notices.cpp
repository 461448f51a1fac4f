/*
 * Queues dialogs and shows them one at a time from the event loop, after the code that posted them
 * has returned there.
 */
#include "console/notices.h"

#include <QScopedValueRollback>
#include <QTimer>

namespace remicon {

void Notices::post(const QString& text, const QString& title) {
    add(title + text, [=, this] { m_user.tell(text, title, Icon::Stop); });
}

void Notices::post(const Error& error) {
    add(error.message(), [error] { throw error; });
}

void Notices::add(const QString& text, std::function<void()> notice) {
    if (std::ranges::count(m_waiting, text, &Waiting::text) > 0)
        return;
    m_waiting.push_back({text, std::move(notice)});
    QTimer::singleShot(0, this, [this] { show_all(); });
}

void Notices::show_all() {
    // An open dialog lets the event loop run, so the timer of a later post can arrive here; the
    // loop already running shows that notice in its turn.
    if (m_showing)
        return;
    const QScopedValueRollback showing(m_showing, true);
    // A notice leaves the queue only after it was shown, so `add` also drops a repeat of the one
    // that is open.
    for (; !m_waiting.empty(); m_waiting.pop_front())
        m_user.attempt(m_waiting.front().show);
}

} // namespace remicon
