#pragma once

#include "platform/system/pseudo_terminal.h"
#include "support/plant.h"

namespace remicon {

/// The far end of a unit's serial line. Create it before the console, whose configuration it changes.
class TestPanel : public PseudoTerminal {
public:
    TestPanel(Plant& plant, int unit = 1);

    /// Sends bytes in one piece, and returns once the console has taken them as a report.
    void report(const QByteArray& bytes);
    /// The same for a status frame, at the pace of 9600 baud.
    void paced_report(const QByteArray& frame);
    /// A unit-1 status frame.
    static QByteArray status(int batch, int batches, char state);
    void start_load() { report(status(1, 2, '1')); }
    /// Waits for the next `size` bytes from the console.
    QByteArray frame(int size = 136);
    /// Whatever the console has sent and `frame` has not taken.
    QByteArray unread();

private:
    Plant& m_plant;
    QByteArray m_unread;
};

/// The console's day log.
QByteArray day_log(Plant& plant);
/// The names of the PDF files that a station has printed, in order, without their time stamps: "song10".
QStringList printed(Plant& plant, Role role = Role::Console);
/// The text of the last of them without any blanks, which pdftotext only guesses at. It is also left as
/// build/screens/NAME.pdf when a name is given.
QString last_printed_text(Plant& plant, const QString& keep_as = {}, Role role = Role::Console);

} // namespace remicon
