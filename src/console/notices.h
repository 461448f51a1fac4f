#pragma once

#include "platform/base/error.h"
#include "platform/base/operator.h"

#include <QObject>

#include <deque>

namespace remicon {

/// Dialogs that a panel report has to open. They come one after the other once the report is done, so that the next
/// reports and frames do not wait for the dispatcher's answer.
class Notices : public QObject {
public:
    Notices(Operator& user, QObject* parent) : QObject(parent), m_user(user) {}

    void post(const QString& text, const QString& title);
    void post(const Error& error);

private:
    struct Waiting {
        QString text;
        std::function<void()> show;
    };
    /// A notice that one already waiting says word for word is dropped: a full disk fails every write of a file.
    void add(const QString& text, std::function<void()> notice);
    void show_all();

    Operator& m_user;
    std::deque<Waiting> m_waiting;
    bool m_showing = false;
};

} // namespace remicon
