#pragma once

#include <QDateTime>

#include <chrono>

namespace remicon {

/// The computer's clock. Tests derive one that they can move.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const;
    /// Holds the event loop for this long, whatever the time of day does meanwhile.
    virtual void delay_time(std::chrono::milliseconds length);
    /// Time since some fixed moment; it never jumps or wraps.
    virtual std::chrono::milliseconds steady() const;

    QDate today() const { return now().date(); }
};

} // namespace remicon
