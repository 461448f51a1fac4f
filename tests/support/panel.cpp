/*
 * Plays the device at the far end of the serial line and reads back what the station leaves
 * behind: its day log and its printed PDF files. Bytes from the console gather in m_unread, from
 * which frame and unread take them. The sending methods watch the day log for " rcv:" entries,
 * because these show that the console has taken the bytes.
 */
#include "support/panel.h"

#include "support/desk.h"

#include <QTest>

namespace remicon {
namespace {

QFileInfoList printed_files(Plant& plant, Role role) {
    return QDir(plant.folder(role).path("printed")).entryInfoList({"*.pdf"}, QDir::Files, QDir::Name);
}

} // namespace

TestPanel::TestPanel(Plant& plant, int unit) : m_plant(plant) {
    plant.configure(unit, "1");
    if (unit == 2)
        plant.configure(5, "2");
    plant.set_ini("devices", "COM" + QString::number(unit), device());
    received.on(this, [this](const QByteArray& bytes) { m_unread += bytes; });
}

void TestPanel::report(const QByteArray& bytes) {
    // Earlier reports are in the log too, so only a rise in the count proves that this one
    // arrived.
    const qsizetype before = day_log(m_plant).count(" rcv:");
    send(bytes, 0);
    EXPECT_TRUE(wait_until([&] { return day_log(m_plant).count(" rcv:") > before; })) << "the report never arrived";
    QCoreApplication::processEvents();
}

void TestPanel::paced_report(const QByteArray& frame) {
    // A busy machine can stall the sender in mid-frame, which is a real pause on the line. No piece of such a frame
    // is a report, because its state comes with its last byte, and so it can simply be sent again.
    const QByteArray tail = frame.last(2), whole = " rcv:" + frame + "->";
    // The end of a frame is logged as tail + "->" whether it came whole or in pieces, so the wait
    // looks for that alone. Only when the entry also holds the entire frame after " rcv:" is the
    // work done; otherwise the frame goes out again, up to 30 times.
    for (int attempt = 0; attempt < 30; ++attempt) {
        // Only text logged after this offset is searched, so an identical earlier frame cannot
        // match.
        const qsizetype before = day_log(m_plant).size();
        send(frame.chopped(2));
        send(tail, 0);
        ASSERT_TRUE(wait_until([&] { return day_log(m_plant).mid(before).contains(tail + "->"); }));
        QCoreApplication::processEvents();
        if (day_log(m_plant).mid(before).contains(whole))
            return;
    }
    ADD_FAILURE() << "the report never arrived whole";
}

QByteArray TestPanel::status(int batch, int batches, char state) {
    // The literal is split because a hex escape takes in every hex digit that follows it.
    // status(1, 2, '1') gives 17 bytes: 0x02, "0000000001", "01", "02", "1", 0x03; the last two
    // are the tail in paced_report.
    return QString::asprintf("\x02"
                             "0000000001%02d%02d%c\x03",
                             batch, batches, state)
        .toLatin1();
}

QByteArray TestPanel::frame(int size) {
    // After a timeout the test is marked failed but goes on, and the result is shorter than
    // `size`.
    EXPECT_TRUE(wait_until([&] { return m_unread.size() >= size; })) << "no frame came";
    const QByteArray taken = m_unread.left(size);
    m_unread.remove(0, size);
    return taken;
}

QByteArray TestPanel::unread() {
    // Runs the event loop for 40 ms, so that bytes still on their way are counted. An empty result
    // means that nothing came in that time.
    QTest::qWait(40);
    return std::exchange(m_unread, {});
}

QByteArray day_log(Plant& plant) {
    const QFileInfoList logs = QDir(plant.folder().path("sedbf")).entryInfoList({"SE*.TXT"}, QDir::Files);
    return logs.isEmpty() ? QByteArray() : read_file(logs.first().filePath());
}

QStringList printed(Plant& plant, Role role) {
    QStringList names;
    // Drops the first three parts between hyphens: "a-b-c-song10" gives "song10". Later hyphens
    // stay in the name.
    for (const QFileInfo& file : printed_files(plant, role))
        names << file.completeBaseName().section(u'-', 3);
    return names;
}

QString last_printed_text(Plant& plant, const QString& keep_as, Role role) {
    const QFileInfoList files = printed_files(plant, role);
    if (files.isEmpty())
        return "nothing was printed";
    if (!keep_as.isEmpty())
        write_file(screens_path(keep_as + ".pdf"), read_file(files.last().filePath()));
    // Line breaks become blanks first and then all blanks go, so the expected text must be written
    // without any.
    return output_of("pdftotext", {"-layout", files.last().filePath(), "-"}).simplified().remove(u' ');
}

} // namespace remicon
