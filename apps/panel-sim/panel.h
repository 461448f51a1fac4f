#pragma once

#include "platform/system/pseudo_terminal.h"

#include <QTimer>

#include <deque>

namespace remicon {

/// Plays a unit's batching panel. It shares no frame code with the console, so that it can catch the console's errors.
class Panel : public QObject {
public:
    Panel(PseudoTerminal& line, int unit, std::chrono::milliseconds batch_time);

private:
    struct Order {
        QString mix, truck, site;
        int hundredths = 0;

        QString text() const;
    };

    void receive(const QByteArray& bytes);
    void take_unit1_frame(const QByteArray& frame);
    void take_unit2_frame(const QByteArray& frame);
    void hold(std::deque<Order> orders);
    void step();
    void report(bool finished);

    PseudoTerminal& m_line;
    int m_unit;
    QTimer m_batching;
    QByteArray m_unread;
    std::deque<Order> m_orders;
    bool m_linked = true;
    int m_batch = 0, m_batches = 0;
};

} // namespace remicon
