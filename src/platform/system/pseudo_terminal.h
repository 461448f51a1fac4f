#pragma once

#include "platform/base/event.h"

namespace remicon {

/// The far end of a serial line that is none: a station opens `device()` as its port. Not on Windows.
class PseudoTerminal : public QObject {
public:
    PseudoTerminal();
    ~PseudoTerminal() override;

    const QString& device() const { return m_device; }
    /// Takes as long as a line of this speed would; 0 is as fast as the station reads.
    void send(const QByteArray& bytes, int baud);
    void send(const QByteArray& bytes) { send(bytes, speed); }

    int speed = 9600;
    Event<const QByteArray&> received;

private:
    int m_master = -1;
    int m_slave = -1; ///< Held open, so that a station may come and go.
    QString m_device;
};

} // namespace remicon
