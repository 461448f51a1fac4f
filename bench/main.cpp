#include "platform/forms/look.h"
#include "support/figures.h"
#include "support/plants.h"

#include <QApplication>

#include <cstdio>
#include <fstream>

namespace remicon {
void register_console(std::vector<Figure>& figures);
void register_status(std::vector<Figure>& figures);
/// `--start console FOLDER` or `--start bare`: what the start-up figures time.
int start_window(const QStringList& arguments);
} // namespace remicon

// Runs the benchmarks over plants with ten years and with one month of history, and prints each figure beside its
// reference. Google Benchmark's own options apply: --benchmark_filter=summary runs only the summaries.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("PLANT_TEST_PLATFORM", "offscreen").toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
    if (!qEnvironmentVariableIsSet("PLANT_DB_PASSWORD"))
        qputenv("PLANT_DB_PASSWORD", "none");
    static const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith("This plugin does not support") && !text.startsWith("QStandardPaths"))
                usual(type, context, text);
        });
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    remicon::apply_look(application);
    if (application.arguments().value(1) == "--start")
        return remicon::start_window(application.arguments().mid(2));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    std::vector<remicon::Figure> figures;
    remicon::register_console(figures);
    remicon::register_status(figures);

    remicon::FigureTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    const int short_of = table.print(figures);
    std::ofstream(QApplication::applicationDirPath().toStdString() + "/figures.md") << table.markdown(figures);
    std::printf("\n%d figures fall short; the table is also in %s/figures.md\n", short_of,
                qPrintable(QApplication::applicationDirPath()));
    remicon::close_plants();
    benchmark::Shutdown();
    return 0;
}
