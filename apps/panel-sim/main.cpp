/*
 * Opens a pseudo-terminal, puts a Panel on it and prints the device's name, then serves the line
 * from the event loop until the process is ended. A failure while setting up is printed and gives
 * EXIT_FAILURE.
 */
#include "panel.h"
#include "platform/base/error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <iostream>

int main(int argc, char** argv) {
    using namespace remicon;
    QCoreApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Plays a batching panel on a pseudo-terminal, and prints that device's name.\n"
                                     "Name the device, or the link, as COM1 or COM2 in the console's station.ini.");
    parser.addHelpOption();
    parser.addOptions({{"unit", "Whose protocol to speak: 1 (default) or 2.", "unit", "1"},
                       {"link", "Also make this symbolic link to the device.", "path"},
                       {"batch-seconds", "How long one batch takes (default 3, at least 0.5).", "seconds", "3"}});
    parser.addOption({"baud", "The pace of the reports (default 9600); 0 sends each in one piece.", "speed", "9600"});
    parser.process(application);

    const std::optional<Error> error = failure_of([&] {
        PseudoTerminal line;
        line.speed = parser.value("baud").toInt();
        if (const QString link = parser.value("link"); !link.isEmpty()) {
            // Clears away a link left by an earlier run, even if its target is gone. An ordinary
            // file at that path is kept, and making the link then fails.
            if (QFileInfo(link).isSymLink())
                QFile::remove(link);
            if (!QFile::link(line.device(), link))
                throw Error(Error::FileUnwritable, "cannot make the link", link);
        }
        // Any unit but 2 speaks the protocol of 1. A batch time of 0.2 is raised to 0.5 seconds,
        // and so is text that is no number, which converts to 0.
        Panel panel(
            line, parser.value("unit") == "2" ? 2 : 1,
            std::chrono::milliseconds(qRound(1000 * std::clamp(parser.value("batch-seconds").toDouble(), 0.5, 600.0))));
        // Flushed at once, so that a program reading this through a pipe has the name before the
        // event loop blocks.
        std::cout << line.device().toStdString() << std::endl;
        QCoreApplication::exec();
    });
    if (error)
        std::cerr << "panel-sim: " << error->what() << '\n';
    return error ? EXIT_FAILURE : EXIT_SUCCESS;
}
