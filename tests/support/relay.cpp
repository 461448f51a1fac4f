/*
 * Carries bytes between a client and a server on this computer, so that a test can delay, cut or
 * silence the link while both run. The constructor opens a listener and starts a thread in
 * `accept_all`, which pairs a client with a new socket to the server and gives the pair a thread
 * in `relay`. The test steers the running threads through the atomics, which `relay` reads anew as
 * it loops. `go_silent` also adds a kernel route, which would outlive the process if the
 * destructor did not remove it.
 */
#include "support/relay.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include <deque>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace remicon {
namespace {

using Clock = std::chrono::steady_clock;

sockaddr_in loopback(int port, in_addr_t host = INADDR_LOOPBACK) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(host);
    return address;
}

/// All of 127/8 is this computer's. Each relay of each test process takes an address of its own, so that making one
/// silent leaves every other link alone.
in_addr_t own_address() {
    // The process takes bits 10 to 23 and the counter, 2 to 1001, the ten bits below, so neither
    // spills into the other: process 5 begins at 127.0.20.2. After 1000 relays the addresses come
    // round again.
    static std::atomic<int> made = 0;
    const quint32 process = quint32(QCoreApplication::applicationPid()) & 0x3fff;
    return (127u << 24) | (process << 10) | (quint32(made++ % 1000) + 2);
}

QString dotted(in_addr_t host) {
    return QString("%1.%2.%3.%4").arg(host >> 24).arg((host >> 16) & 255).arg((host >> 8) & 255).arg(host & 255);
}

/// Runs `ip route` with the arguments; returns what it said when it failed.
QString route(const QStringList& arguments) {
    QProcess ip;
    ip.start("ip", QStringList{"route"} + arguments);
    // When `ip` cannot be started it has written no error output, and errorString is what tells
    // why.
    if (!ip.waitForFinished(5000) || ip.exitStatus() != QProcess::NormalExit || ip.exitCode() != 0)
        return "ip route " + arguments.join(' ') + ": " + QString::fromLocal8Bit(ip.readAllStandardError()).trimmed() +
               ip.errorString();
    return {};
}

QStringList black_hole(const QString& address) {
    return {"blackhole", address + "/32", "table", "local"};
}

bool readable(int socket, int milliseconds) {
    pollfd wanted{socket, POLLIN, 0};
    return ::poll(&wanted, 1, milliseconds) > 0;
}

bool write_all(int socket, const char* bytes, ssize_t count) {
    while (count > 0) {
        const ssize_t written = ::write(socket, bytes, count);
        if (written <= 0)
            return false;
        bytes += written;
        count -= written;
    }
    return true;
}

} // namespace

Relay::Relay(int server_port) : m_server_port(server_port) {
    const in_addr_t host = own_address();
    m_address = dotted(host);
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0, host);
    ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(m_listener, 8);
    // The bind to port 0 let the kernel choose, so the port has to be asked for.
    socklen_t length = sizeof address;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] { accept_all(); });
}

Relay::~Relay() {
    // The acceptor is joined before the list is walked, since it is the thread that appends to
    // m_threads.
    m_stop = true;
    m_acceptor.join();
    for (std::thread& each : m_threads)
        each.join();
    ::close(m_listener);
    if (m_silent)
        route(QStringList{"del"} + black_hole(m_address));
}

QString Relay::in_front_of(QString connection_string) const {
    return connection_string.replace(QRegularExpression("Port=\\d+"), QString("Port=%1").arg(m_port))
        .replace(QRegularExpression("(?<=Server=)[^;]*"), m_address);
}

QString Relay::go_silent() {
    // The flag goes up before the route is added, so that the threads stand still meanwhile. If
    // the route is refused it comes down again, which also keeps the destructor from deleting a
    // route that was not made.
    if (m_silent.exchange(true))
        return {};
    const QString refused = route(QStringList{"add"} + black_hole(m_address));
    if (!refused.isEmpty())
        m_silent = false;
    return refused;
}

QString Relay::impatient(const QString& connection_string) {
    // The first half sets the client's socket, `options` the server's. One idle second and two
    // lost probes a second apart make 3 s, and tcp_user_timeout puts the same limit, 3000 ms, on
    // data that stays unacknowledged.
    return connection_string + ";Pqopt={keepalives_idle=1 keepalives_interval=1 keepalives_count=2 "
                               "tcp_user_timeout=3000 options='-c tcp_keepalives_idle=1 -c tcp_keepalives_interval=1 "
                               "-c tcp_keepalives_count=2 -c tcp_user_timeout=3000'}";
}

QString Relay::why_silence_cannot_be_made() {
    // Tried once for a process, on an address taken for the trial, and remembered.
    static const QString why = [] {
        const QString test = dotted(own_address());
        const QString refused = route(QStringList{"add"} + black_hole(test));
        if (refused.isEmpty())
            route(QStringList{"del"} + black_hole(test));
        return refused.isEmpty() ? QString() : "a silent link needs root and `ip route`: " + refused;
    }();
    return why;
}

int Relay::test_server_port() {
    return QRegularExpression("Port=(\\d+)").match(qEnvironmentVariable("PLANT_TEST_POSTGRES")).captured(1).toInt();
}

void Relay::accept_all() {
    while (!m_stop) {
        if (!readable(m_listener, 50))
            continue;
        const int client = ::accept(m_listener, nullptr, nullptr);
        const int server = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in own = loopback(0, ntohl(inet_addr(m_address.toLatin1().constData())));
        ::bind(server, reinterpret_cast<sockaddr*>(&own), sizeof own); // The server's answers fall silent too.
        sockaddr_in address = loopback(m_server_port);
        ::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address);
        m_threads.emplace_back([this, client, server] { relay(client, server); });
    }
}

void Relay::relay(int client, int server) {
    struct Held {
        Clock::time_point due;
        QByteArray bytes;
    };
    std::deque<Held> held; // The server's answers, on their way to the client.
    bool client_spoke_last = false;
    char buffer[65536];
    for (bool open = true; open && !m_stop;) {
        int wait = 50;
        // Sleeps until the first held piece is due, but at most 50 ms, so that m_stop and m_silent
        // are noticed. Rounded up, since 0.4 ms cut down to 0 would make the loop spin.
        if (!held.empty())
            wait = int(std::clamp<long>(
                std::chrono::ceil<std::chrono::milliseconds>(held.front().due - Clock::now()).count(), 0, 50));
        pollfd ends[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
        if (m_silent) { // Nothing is read or written, and nothing closed.
            ::poll(nullptr, 0, 50);
            continue;
        }
        const int ready = ::poll(ends, 2, wait);
        // Comes before the check of `ready`, because a held piece can fall due just when poll
        // times out with nothing to read.
        while (!held.empty() && held.front().due <= Clock::now()) {
            open = write_all(client, held.front().bytes.constData(), held.front().bytes.size()) && open;
            held.pop_front();
        }
        if (ready <= 0)
            continue;
        for (const pollfd& end : ends) {
            if (!open || !end.revents)
                continue;
            const ssize_t count = ::read(end.fd, buffer, sizeof buffer);
            if (count <= 0) {
                open = false;
                break;
            }
            if (end.fd == client) {
                client_spoke_last = true;
                const Cut cut = m_cut;
                if (cut != None && QByteArray::fromRawData(buffer, count).contains("COMMIT")) {
                    m_cut = None;
                    if (cut == AfterTheAnswer) {
                        write_all(server, buffer, count);
                        readable(server, 5000); // The server has committed and answers.
                    }
                    // Set before the sockets close, so a client that sees its link fail already
                    // finds `has_cut` true.
                    m_has_cut = true;
                    open = false;
                    break;
                }
                open = write_all(server, buffer, count);
                continue;
            }
            // Counts the turn, not the pieces: two pieces from the client followed by three from
            // the server add one.
            if (std::exchange(client_spoke_last, false))
                ++m_round_trips;
            const std::chrono::milliseconds delay = m_delay;
            // When the delay returns to 0 while pieces are still held, later ones must queue
            // behind them, or the bytes would arrive out of order.
            if (delay.count() == 0 && held.empty())
                open = write_all(client, buffer, count);
            else
                held.push_back({Clock::now() + delay, QByteArray(buffer, count)});
        }
    }
    ::close(client);
    ::close(server);
}

} // namespace remicon
