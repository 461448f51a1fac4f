#pragma once

#include "platform/base/event.h"

#include <QThread>

#include <chrono>

namespace remicon {

/// What arrived in one go.
struct Burst {
    QByteArray bytes;
    std::chrono::steady_clock::time_point ended;
};

/// A serial port that reports whole bursts: once the line has been quiet for 30 ms, or at the latest half a second
/// after the first byte. The port is read on a thread of its own, because two reports that came while the station
/// was printing would otherwise run together and the second be lost. The events come on the owner's thread.
class SerialLine : public QObject {
public:
    SerialLine(const QString& name, QObject* parent);
    ~SerialLine() override;

    /// `settings` is speed, parity, data bits and stop bits: "9600,N,8,1". Throws Error::Device.
    void open(const QString& device, const QString& settings);
    bool is_open() const { return m_open; }
    /// False when the bytes did not go out.
    bool send(const QByteArray& bytes);

    Event<const Burst&> received;
    Event<> lost; ///< The device has gone, and the line is closed.

private:
    class Port;

    QThread m_thread;
    Port* m_port = nullptr;
    bool m_open = false;
};

} // namespace remicon
