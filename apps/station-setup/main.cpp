/*
 * Turns the command line into a SetupRequest, hands it to set_up_station and prints the lines that
 * come back. Wrong usage ends with the help and exit code 2, and a failed setup with its message
 * on stderr and EXIT_FAILURE.
 */
#include "platform/base/error.h"
#include "setup/station_setup.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv) {
    using namespace remicon;
    QCoreApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Makes a station's working folder and whatever server tables are missing. It never overwrites data.\n"
        "A source is an ODBC data-source name, an ODBC connection string or sqlite:PATH; one that is not given is\n"
        "an SQLite file in DIR. The password comes from PLANT_DB_PASSWORD or the system's credential store.");
    parser.addHelpOption();
    parser.addPositionalArgument("DIR", "The working folder.");
    parser.addOptions({{"station", "console or status.", "kind"},
                       {"shipping", "The source of the shipping database.", "source"},
                       {"sales", "The source of the sales database.", "source"},
                       {"truck", "The source of the truck database.", "source"},
                       {"sample", "Fill empty databases with an invented plant."}});
    parser.process(application);
    const QString kind = parser.value("station");
    // showHelp ends the process, so the code below can rely on exactly one folder and a valid
    // kind.
    if (parser.positionalArguments().size() != 1 || (kind != "console" && kind != "status"))
        parser.showHelp(2);

    SetupRequest request{.folder = parser.positionalArguments().first(),
                         .role = kind == "console" ? Role::Console : Role::Status,
                         .sample = parser.isSet("sample"),
                         .today = QDate::currentDate()};
    // Only the sources given are entered. A missing key thus stays distinct from an empty value,
    // and leaves the choice of the default to the setup.
    for (const char* key : {"shipping", "sales", "truck"})
        if (parser.isSet(key))
            request.sources[key] = parser.value(key);

    // The lines are printed after set_up_station has returned them all, so when it throws, none
    // appears and the error stands alone.
    const std::optional<Error> error = failure_of([&] {
        for (const QString& line : set_up_station(request))
            std::cout << line.toStdString() << '\n';
    });
    if (error)
        std::cerr << "station-setup: " << error->message().toStdString() << '\n';
    return error ? EXIT_FAILURE : EXIT_SUCCESS;
}
