#include "platform/system/pseudo_terminal.h"
#include "platform/system/serial_line.h"
#include "support/desk.h"

#include <QThread>

namespace remicon {
namespace {

TEST(SerialLine, StaysOpenWhenAReportArrivesWhileAFrameGoesOut) {
    PseudoTerminal panel;
    SerialLine line("ocomm1", nullptr);
    line.open(panel.device(), "9600,N,8,1");
    bool lost = false;
    QByteArray received;
    QObject listener;
    line.lost.on(&listener, [&] { lost = true; });
    line.received.on(&listener, [&](const Burst& burst) { received += burst.bytes; });

    // Waiting for its frame to go out, the line reads the report that the driver is about to announce.
    QByteArray sent;
    for (int round = 0; round < 100 && !lost; ++round) {
        const QByteArray piece = QByteArray::number(round % 10);
        panel.send(piece, 0);
        sent += piece;
        EXPECT_TRUE(line.send(QByteArray(172, 'F')));
        QThread::usleep(round % 5 * 1'000);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(wait_until([&] { return received.size() == sent.size() || lost; }));
    EXPECT_FALSE(lost);
    EXPECT_TRUE(line.is_open());
    EXPECT_EQ(received, sent);
}

} // namespace
} // namespace remicon
