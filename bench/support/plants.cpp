/*
 * Keeps one plant per backend and span for the whole process, and holds the timing helpers that
 * the benchmarks share. plant_of opens or makes a plant on first request and hands out the same
 * one afterwards, so what one benchmark changes in it is there for the next. close_plants destroys
 * them, after which references from plant_of must not be used.
 */
#include "support/plants.h"

#include "support/history.h"

#include "platform/forms/focus.h"
#include "support/desk.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <fstream>
#include <memory>

namespace remicon {

namespace {

std::map<std::pair<Backend, Span>, std::unique_ptr<Plant>>& plants() {
    static std::map<std::pair<Backend, Span>, std::unique_ptr<Plant>> once;
    return once;
}

} // namespace

void close_plants() {
    plants().clear();
}

Plant& plant_of(Backend backend, Span span) {
    // A reference into the map, so the plant made below lands in its slot.
    std::unique_ptr<Plant>& plant = plants()[{backend, span}];
    if (!plant) {
        const std::string name = name_of(backend) + (span == Span::TenYears ? "_ten_years" : "_one_month");
        const int days = span == Span::TenYears ? 3650 : 30;
        plant = std::make_unique<Plant>(
            backend, QCoreApplication::applicationDirPath() + "/plants/" + QString::fromStdString(name),
            QString::fromStdString("bench_" + name));
        // keep() is reached only when make() has returned, not when it throws.
        if (plant->is_new()) {
            std::fprintf(stderr, "Making the plant %s ...\n", name.c_str());
            QElapsedTimer took;
            took.start();
            History::make(*plant, days);
            plant->keep();
            std::fprintf(stderr, "... in %.1f s\n", took.elapsed() / 1000.0);
        }
        // Runs once per process for each plant, whether it was just made or reused.
        History::start_day_anew(*plant);
    }
    return *plant;
}

std::string name_of(Backend backend) {
    return backend == Backend::SQLite ? "sqlite" : "postgresql";
}

std::vector<Backend> backends() {
    if (qEnvironmentVariableIsEmpty("PLANT_TEST_POSTGRES"))
        return {Backend::SQLite};
    return {Backend::SQLite, Backend::PostgreSQL};
}

bool spin_until(const std::function<bool()>& condition) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.hasExpired(10'000))
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

void time_grid_moves(benchmark::State& state, Grid* grid) {
    focus(grid);
    int moves = 0;
    for (auto _ : state) {
        const auto start = Stopwatch::now();
        // Moves 1 to 39 go down, 40 to 79 up and 80 to 119 down again, so the cursor swings within
        // some 40 rows.
        press(++moves % 80 < 40 ? Qt::Key_Down : Qt::Key_Up);
        grid->window()->repaint();
        state.SetIterationTime(seconds_since(start));
    }
}

double resident_mb() {
    std::ifstream status("/proc/self/statm");
    // statm counts in pages: 25,600 resident pages of 4,096 bytes give 100 MB. An unreadable file
    // gives 0.
    long pages = 0, resident = 0;
    status >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1048576.0);
}

} // namespace remicon
