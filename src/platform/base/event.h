#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace remicon {

/// A list of handlers. Unlike a Qt signal it lets an exception pass to whoever raised it, and so to the guard.
template <typename... Args>
class Event {
public:
    /// The handler is dropped when `owner` is destroyed.
    void on(QObject* owner, std::function<void(Args...)> handler) {
        std::erase_if(m_handlers, [](const Handler& each) { return each.owner.isNull(); });
        m_handlers.push_back({owner, std::move(handler)});
    }

    void raise(Args... args) const {
        const std::vector<Handler> handlers = m_handlers; // A handler may add another.
        for (const Handler& each : handlers)
            if (each.owner)
                each.run(args...);
    }

private:
    struct Handler {
        QPointer<QObject> owner;
        std::function<void(Args...)> run;
    };
    std::vector<Handler> m_handlers;
};

} // namespace remicon
