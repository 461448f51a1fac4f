#pragma once

#include "platform/system/pseudo_terminal.h"

#include <QTimer>

#include <deque>

namespace remicon {

/// Plays unit 1's batching panel. It shares no frame code with the console, so that it can catch the console's errors.
class Panel : public QObject {
public:
    Panel(PseudoTerminal& line, std::chrono::milliseconds batch_time);

private:
    struct Order {
        QString mix, truck, site;
        int hundredths = 0;

        QString text() const;
    };

    void receive(const QByteArray& bytes);
    void take_order_frame(const QByteArray& frame);
    void step();
    void report(char state);

    PseudoTerminal& m_line;
    QTimer m_batching;
    QByteArray m_unread;
    std::deque<Order> m_orders;
    bool m_linked = true;
    int m_batch = 0, m_batches = 0;
};

} // namespace remicon
