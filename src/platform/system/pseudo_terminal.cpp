/*
 * Plays the far end of a serial line with a pseudo-terminal pair. What a station writes to the
 * slave device arrives at the master, where a notifier raises it as `received`; send() writes the
 * other way, blocking its thread for the pace of the line. On Windows the constructor throws.
 */
#include "platform/system/pseudo_terminal.h"

#include "platform/base/guard.h"

#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace remicon {

#ifdef Q_OS_WIN

PseudoTerminal::PseudoTerminal() {
    throw Error(Error::Device, "This system has no pseudo-terminals.", "pty");
}
PseudoTerminal::~PseudoTerminal() = default;
void PseudoTerminal::send(const QByteArray&, int) {}

#else

PseudoTerminal::PseudoTerminal() : m_master(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK)) {
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
        throw Error(Error::Device, qt_error_string(errno), "pty");
    m_device = QString::fromLocal8Bit(::ptsname(m_master));
    m_slave = ::open(::ptsname(m_master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    // Raw mode passes the bytes as they are; otherwise the terminal would echo them, hold them
    // back for whole lines and translate control characters.
    termios mode{};
    ::tcgetattr(m_slave, &mode);
    ::cfmakeraw(&mode);
    ::tcsetattr(m_slave, TCSANOW, &mode);

    connect(new QSocketNotifier(m_master, QSocketNotifier::Read, this), &QSocketNotifier::activated, this, [this] {
        char bytes[4096];
        // The master does not block, so a notice with nothing to read gives -1 and is passed over.
        if (const ssize_t count = ::read(m_master, bytes, sizeof bytes); count > 0)
            guard(this, [&] { received.raise(QByteArray(bytes, count)); });
    });
    // A station that is killed leaves its claim to exclusive use behind, which a real port would drop.
    auto* releasing = new QTimer(this);
    connect(releasing, &QTimer::timeout, this, [this] { ::ioctl(m_slave, TIOCNXCL); });
    releasing->start(std::chrono::milliseconds(50));
}

PseudoTerminal::~PseudoTerminal() {
    // The notifier would otherwise live until the QObject base is destroyed, watching a descriptor
    // already closed.
    delete findChild<QSocketNotifier*>();
    ::close(m_slave);
    ::close(m_master);
}

void PseudoTerminal::send(const QByteArray& bytes, int baud) {
    // A start bit, eight data bits and a stop bit: at 9600 baud, each byte is followed by a sleep
    // of 1041 microseconds.
    constexpr int bits_per_byte = 10;
    for (qsizetype done = 0; done < bytes.size();) {
        pollfd room{m_master, POLLOUT, 0};
        if (::poll(&room, 1, 1000) < 1)
            return; // Nobody listens; on a wire the bytes would be gone too.
        // A failed write counts as nothing done, so the loop polls and tries the same byte again.
        done += std::max<ssize_t>(0, ::write(m_master, bytes.constData() + done, baud > 0 ? 1 : bytes.size() - done));
        if (baud > 0)
            QThread::usleep(1'000'000 * bits_per_byte / baud);
    }
}

#endif

} // namespace remicon
