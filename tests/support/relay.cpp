#include "support/relay.h"

#include <QByteArray>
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

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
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
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(m_listener, 8);
    socklen_t length = sizeof address;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] { accept_all(); });
}

Relay::~Relay() {
    m_stop = true;
    m_acceptor.join();
    for (std::thread& each : m_threads)
        each.join();
    ::close(m_listener);
}

QString Relay::in_front_of(QString connection_string) const {
    return connection_string.replace(QRegularExpression("Port=\\d+"), QString("Port=%1").arg(m_port));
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
        if (!held.empty())
            wait = int(std::clamp<long>(
                std::chrono::ceil<std::chrono::milliseconds>(held.front().due - Clock::now()).count(), 0, 50));
        pollfd ends[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
        const int ready = ::poll(ends, 2, wait);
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
                    m_has_cut = true;
                    open = false;
                    break;
                }
                open = write_all(server, buffer, count);
                continue;
            }
            if (std::exchange(client_spoke_last, false))
                ++m_round_trips;
            const std::chrono::milliseconds delay = m_delay;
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
