/*
 * Turns rows into lines of text that a test can compare whole, runs outside programs and finds
 * paths relative to the test's own binary. Both forms of `lines_of` end in `line_of`, and
 * `paper_of` reads its size through `output_of`, so a pdfinfo that fails also fails the test.
 */
#include "support/testing.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace remicon {

QString line_of(const Row& row, const Fields& fields) {
    QStringList cells;
    for (const Field& field : fields)
        cells << field.show(row.value(field));
    return cells.join(u'|');
}

QStringList lines_of(const Rows& rows, const Fields& fields) {
    QStringList lines;
    for (const Row& row : rows)
        lines << line_of(row, fields);
    return lines;
}

QStringList lines_of(const Cursor& cursor, const Fields& fields) {
    return lines_of(cursor.select(), fields);
}

QString output_of(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(120'000);
    // An expectation, not an assertion: the test is marked as failed after an error or two
    // minutes, but goes on with whatever was printed.
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString program_path(const QString& name) {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../bin/" + name);
}

QString screens_path(const QString& name) {
    const QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../screens");
    const QString path = folder + u'/' + name;
    QDir().mkpath(QFileInfo(path).path()); // A name may hold a folder: "codes/ger".
    return path;
}

QString paper_of(const QString& pdf) {
    const QRegularExpressionMatch size =
        QRegularExpression(R"(Page size:\s*([\d.]+) x ([\d.]+))").match(output_of("pdfinfo", {pdf}));
    if (!size.hasMatch())
        return {};
    // Rounding lets paper sizes compare as plain text: 595.276 x 841.89 gives "595 x 842".
    return QString("%1 x %2").arg(qRound(size.captured(1).toDouble())).arg(qRound(size.captured(2).toDouble()));
}

} // namespace remicon
