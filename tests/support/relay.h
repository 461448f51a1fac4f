#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace remicon {

/// A relay on loopback in front of a TCP server, a PostgreSQL server for instance, which passes the bytes of each
/// connection both ways. It counts round trips, can hold back every answer of the server, and, armed, watches the
/// client's bytes for a COMMIT and cuts the link there, in both directions: after the server has answered, which it
/// does not pass back, or before the COMMIT reaches the server.
class Relay {
public:
    explicit Relay(int server_port);
    ~Relay();
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    int port() const { return m_port; }
    /// An ODBC connection string with its server and port turned to the relay's.
    QString in_front_of(QString connection_string) const;

    enum Cut { None, AfterTheAnswer, BeforeTheServer };
    void cut_at_next_commit(Cut cut) { m_cut = cut; }
    bool has_cut() const { return m_has_cut; }

    /// The times, on all connections together, that a client has sent something and then been answered: the turns
    /// from the client's direction to the server's.
    int round_trips() const { return m_round_trips; }
    void count_anew() { m_round_trips = 0; }
    /// Every piece of the server's answers reaches the client this much later than it would.
    void delay_answers(std::chrono::milliseconds delay) { m_delay = delay; }

    /// The link goes silent, as when a cable is pulled at a switch: no byte passes either way, and nothing is closed,
    /// so neither end hears of it but by its own probes and timeouts. The relay's address becomes a black hole, which
    /// needs root; returns why not when it cannot be made.
    QString go_silent();
    /// A connection string that finds a silent link within about 3 s at either end, where the stations' own limit is
    /// about 15 s: given as the data source's own options, which the stations keep.
    static QString impatient(const QString& connection_string);
    /// A test that needs silence skips with this when it is not empty.
    static QString why_silence_cannot_be_made();
    /// The address that the relay listens on, and from which it reaches the server: one of its own.
    const QString& address() const { return m_address; }

    /// The port of the server of scripts/with-postgres.
    static int test_server_port();

private:
    void accept_all();
    void relay(int client, int server);

    int m_server_port, m_listener, m_port;
    QString m_address;
    std::atomic<Cut> m_cut = None;
    std::atomic<bool> m_has_cut = false, m_stop = false, m_silent = false;
    std::atomic<int> m_round_trips = 0;
    std::atomic<std::chrono::milliseconds> m_delay{std::chrono::milliseconds(0)};
    std::thread m_acceptor;
    std::vector<std::thread> m_threads; ///< One for each connection.
};

} // namespace remicon
