#pragma once

#include <QUrl>

#include <chrono>
#include <functional>

namespace remicon {

struct Fetching {
    /// For the whole transfer; 0 is none. A server that sends nothing for half a minute is given up in any case.
    std::chrono::milliseconds time_limit{0};
    /// Of the whole body: a longer one is given up as soon as it passes this.
    qint64 most_bytes = 1 << 20;
    /// Called ten times a second. `total` is 0 while it is unknown; false cancels.
    std::function<bool(qint64 received, qint64 total)> progress = {};
    /// When set, takes the body as it comes, and none of it is kept in memory.
    std::function<void(const QByteArray& part)> receive = {};
};

/// What an http or https address holds (nothing when `receive` takes it). Waits in an event loop of its own, and
/// throws when anything goes wrong: Error::FileMissing when the server has nothing at the address.
QByteArray http_get(const QUrl& address, const Fetching& how = {});

} // namespace remicon
