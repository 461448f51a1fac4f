/*
 * Measures the console's start, its answer to a first batch, its server round trips, a grid move
 * and its memory. Start times come from a child process of this same program: start_of launches
 * it, start_window opens the window there and prints "ready". The other benchmarks drive a Console
 * in this process by key presses and panel reports, on plants that plant_of hands out by
 * reference, so what they change must be put back. register_console registers the benchmarks and
 * adds figures that refer to their results by name.
 */
#include "console/ui/console_form.h"
#include "schema/local.h"
#include "support/desk.h"
#include "support/figures.h"
#include "support/history.h"
#include "support/panel.h"
#include "support/plants.h"
#include "support/relay.h"

#include <QProcess>

namespace remicon {
namespace {

using namespace std::chrono_literals;

/// The serial line's quiet gap, after which a burst counts as a report: the panel's own time, not ours.
constexpr double quiet_gap_ms = 30;

/// The console over a plant, with unit 1's panel on a pty.
class Console {
public:
    enum Ticket { Text, Layout };
    Console(Plant& plant, Ticket ticket) : plant(plant), panel(plant) {
        // Written before the console starts, so that it finds the kind of ticket in its settings
        // from the outset.
        plant.set_setting(etc::prt_ini, ticket == Text ? "DOS" : "WIN");
        panel.received.on(&m_context, [this](const QByteArray& bytes) { m_received += bytes.size(); });
        running.emplace(plant);
        // One order stays queued behind each load, so that a frame goes out after it.
        ready = running->started && enter_order();
    }
    // The console is closed first, so that it is not running while its settings change. The plant
    // outlives this object and is left on WIN for the next user.
    ~Console() {
        running.reset();
        plant.set_setting(etc::prt_ini, "WIN");
        plant.configure(1, "0"); // The pty goes with the panel.
        History::free_queues(plant);
    }

    /// From the plan grid, as the dispatcher does it. False when no frame went out.
    bool enter_order() {
        // Set to zero before the first key, so that bytes of an earlier frame cannot pass for this
        // order's.
        m_received = 0;
        press(Qt::Key_F5);
        // Goes round 120 trucks: 1001 to 1120, and then 1001 again.
        type(QString::number(1001 + m_truck++ % 120) + "\n");
        // The answer is arranged before the Return that brings up the question.
        dialogs.yes("1번 판넬로 생산지시를 전송 합니다.");
        press(Qt::Key_Return);
        // 136 bytes are one whole order frame of unit 1.
        return spin_until([&] { return m_received >= 136; });
    }
    /// Queues an order and has the panel start it, which leaves the ticket and sends the next frame. Returns the
    /// seconds from the report to the frame; nothing when something went wrong. `reported` comes just before the
    /// report.
    std::optional<double> load(const std::function<void()>& reported = {}) {
        // Every fortieth load moves one row down the plan grid first; 2,000 loads make 50 moves.
        if (++m_loads % 40 == 0) // A plan takes at most 999 trips.
            press(Qt::Key_Down);
        if (!enter_order())
            return {};
        // The order just entered has sent a frame of its own. Without this reset it would satisfy
        // the wait below at once.
        m_received = 0;
        // Called before the clock starts, so that its own work is not part of the result.
        if (reported)
            reported();
        const auto start = Stopwatch::now();
        panel.send(TestPanel::status(1, 2, '1'), 0);
        // The report travels over the pty, so events must be spun until the console has read it
        // and answered with a whole frame.
        if (!spin_until([&] { return m_received >= 136; }))
            return {};
        return seconds_since(start);
    }

    Plant& plant;
    Dialogs dialogs;
    TestPanel panel;
    // Optional so that the constructor can start the console after the setting is written, and the
    // destructor can close it before anything is put back.
    std::optional<Running<ConsoleForm>> running;
    bool ready = false;

private:
    // Console is no QObject, so this one stands as the receiver when listening to the panel.
    QObject m_context;
    qsizetype m_received = 0;
    int m_truck = 0, m_loads = 0;
};

/// While it lives, the plant's stations reach each of their databases through a relay of its own, which counts.
class Relayed {
public:
    // The relays are entered in the plant's ini, which a station reads at its start, child
    // processes included. A Relayed must therefore exist before the console it is to count.
    explicit Relayed(Plant& plant) : m_plant(plant) {
        m_plant.set_ini("database", "shipping", shipping.in_front_of(m_plant.source("shipping")));
        m_plant.set_ini("database", "sales", sales.in_front_of(m_plant.source("sales")));
    }
    // Enters the direct sources again, because the plant is used by other benchmarks after the
    // relays are gone.
    ~Relayed() {
        for (const char* key : {"shipping", "sales"})
            m_plant.set_ini("database", key, m_plant.source(key));
    }
    // A copy's destructor would put the direct sources back while the first object is still
    // counting.
    Relayed(const Relayed&) = delete;
    Relayed& operator=(const Relayed&) = delete;

    void count_anew() {
        shipping.count_anew();
        sales.count_anew();
    }
    void delay_answers(std::chrono::milliseconds delay) {
        shipping.delay_answers(delay);
        sales.delay_answers(delay);
    }

    Relay shipping{Relay::test_server_port()}, sales{Relay::test_server_port()};

private:
    Plant& m_plant;
};

/// Starts this program again to show a window, and returns the seconds until it says that the window is up;
/// nothing when it never does.
std::optional<double> start_of(const QStringList& arguments) {
    QProcess child;
    // Only the child's errors pass through to this program's own; its standard output stays
    // readable here for the "ready" line.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto start = Stopwatch::now();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    // Ends at the first line or when the child does. A child that exits without a word leaves an
    // empty line, which is not "ready", and so counts as failed.
    const bool up = spin_until([&] { return child.canReadLine() || child.state() == QProcess::NotRunning; }) &&
                    child.readLine() == "ready\n";
    // Taken before waitForFinished, so that the child's shutdown is not counted.
    const double took = seconds_since(start);
    if (!up)
        child.kill(); // A dialog is waiting for an answer.
    child.waitForFinished();
    return up ? std::optional(took) : std::nullopt;
}

void time_starts(benchmark::State& state, const QStringList& arguments) {
    for (auto _ : state) {
        const std::optional<double> took = start_of(arguments);
        if (!took)
            return state.SkipWithError("the window did not open");
        // The child's time includes creating the process and loading the libraries. The bare
        // window pays for these too, which makes it a fair reference.
        state.SetIterationTime(*took);
    }
}

void console_start(benchmark::State& state, Backend backend, Span span) {
    time_starts(state, {"--start", "console", plant_of(backend, span).folder().root()});
}

// The same child process with an empty window and no station, as the reference for the console's
// start.
void bare_window_start(benchmark::State& state) {
    time_starts(state, {"--start", "bare"});
}

void first_batch(benchmark::State& state, Backend backend, Span span, Console::Ticket ticket) {
    // Built outside the loop, so that neither the start nor the order entered in the constructor
    // is timed.
    Console console(plant_of(backend, span), ticket);
    if (!console.ready)
        return state.SkipWithError("the console did not start");
    for (auto _ : state) {
        const std::optional<double> took = console.load();
        if (!took)
            return state.SkipWithError("no frame after the first batch");
        // A load measured at 80 ms is booked as 50 ms, because the console has to wait out the 30
        // ms of silence before it can act.
        state.SetIterationTime(*took - quiet_gap_ms / 1000);
    }
}

/// The round trips to the server of a console start, until its main form is up, and of a ticket issue, from the
/// first-batch report to the next frame.
void round_trips(benchmark::State& state) {
    Plant& plant = plant_of(Backend::PostgreSQL, Span::TenYears);
    // Declared before the consoles, so that they are closed while the relays still stand.
    Relayed relayed(plant);
    for (auto _ : state) {
        relayed.count_anew();
        if (!start_of({"--start", "console", plant.folder().root()}))
            return state.SkipWithError("the window did not open");
        state.counters["start_shipping"] = relayed.shipping.round_trips();
        state.counters["start_sales"] = relayed.sales.round_trips();
        state.counters["start"] = relayed.shipping.round_trips() + relayed.sales.round_trips();

        // A console of this process, apart from the child above, whose trips have already been
        // stored in the counters.
        Console console(plant, Console::Text);
        if (!console.ready)
            return state.SkipWithError("the console did not start");
        int most = 0;
        for (int load = 0; load < 5; ++load) {
            // The count is reset just before the report, after the load's own order has been
            // entered. The entry's trips are thus left out and are measured separately below.
            if (!console.load([&] { relayed.count_anew(); }))
                return state.SkipWithError("no frame after the first batch");
            // Keeps the worst of the five loads, since the limit holds for every ticket and not
            // for the average.
            most = std::max(most, relayed.shipping.round_trips() + relayed.sales.round_trips());
        }
        state.counters["ticket"] = most;
        // Starts from zero again, so that the last ticket's trips do not count for the order.
        relayed.count_anew();
        if (!console.enter_order())
            return state.SkipWithError("no frame after the order");
        state.counters["order"] = relayed.shipping.round_trips() + relayed.sales.round_trips();
    }
}

/// The first batch with every answer of the server held back by `delay` on its way, through the relays.
void first_batch_delayed(benchmark::State& state, std::chrono::milliseconds delay) {
    Plant& plant = plant_of(Backend::PostgreSQL, Span::TenYears);
    Relayed relayed(plant);
    Console console(plant, Console::Text);
    if (!console.ready)
        return state.SkipWithError("the console did not start");
    // Set after the console is up, so that its start is not slowed and only the loads meet the
    // delay.
    relayed.delay_answers(delay);
    for (auto _ : state) {
        const std::optional<double> took = console.load();
        if (!took)
            return state.SkipWithError("no frame after the first batch");
        state.SetIterationTime(*took - quiet_gap_ms / 1000);
    }
}

void plan_grid_move(benchmark::State& state, Backend backend) {
    Console console(plant_of(backend, Span::TenYears), Console::Layout);
    if (!console.ready)
        return state.SkipWithError("the console did not start");
    // Text or layout makes no difference to the measurement, which moves through the grid without
    // issuing a ticket.
    time_grid_moves(state, find<Grid>(console.running->form(), "grid3"));
}

void memory(benchmark::State& state, Backend backend, int loads) {
    for (auto _ : state) {
        Console console(plant_of(backend, Span::TenYears), Console::Layout);
        if (!console.ready)
            return state.SkipWithError("the console did not start");
        // Read when one order has been sent but no load has run.
        state.counters["started"] = resident_mb();
        for (int load = 1; load <= loads; ++load) {
            if (!console.load())
                return state.SkipWithError("no frame after the first batch");
            // With 2,000 loads this is taken after load 200, when caches have had time to fill. It
            // takes at least 10 loads for the condition to be met.
            if (load == loads / 10)
                state.counters["early"] = resident_mb();
        }
        // Read while the console is still open, so its memory is included.
        state.counters["late"] = resident_mb();
    }
    History::start_day_anew(plant_of(backend, Span::TenYears)); // A day of 2,000 loads would slow the others.
}

} // namespace

int start_window(const QStringList& arguments) {
    TestClock clock; // The plant's day.
    // Stands outside the branch so that the station and its window still exist when "ready" is
    // printed.
    std::optional<StartProgram> program;
    if (arguments.value(0) == "console") {
        program.emplace(Role::Console, arguments.value(1), clock);
        // A failed start leaves without printing "ready", which start_of in the parent takes as a
        // window that did not open.
        if (!program->start([](Station& station) { return new ConsoleForm(station); }))
            return EXIT_FAILURE;
    } else {
        auto* window = new QWidget;
        window->resize(1020, 715);
        window->show();
    }
    // Lets the events pending after show be handled first, so that the window is up when the
    // parent stops its clock.
    QCoreApplication::processEvents();
    std::printf("ready\n");
    // Output to a pipe is buffered in blocks. Without the flush the line would reach the parent
    // only at exit, and the shutdown would be timed as well.
    std::fflush(stdout);
    return EXIT_SUCCESS;
}

void register_console(std::vector<Figure>& figures) {
    const auto times = [](benchmark::internal::Benchmark* each, int iterations) {
        // Manual time, because the benchmarks report through SetIterationTime. The loop's own time
        // would include entering the orders.
        each->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(iterations);
    };
    // An unset or unreadable BENCH_LOADS converts to 0, and 0 or less gives the default of 2,000.
    const int loads =
        qEnvironmentVariableIntValue("BENCH_LOADS") > 0 ? qEnvironmentVariableIntValue("BENCH_LOADS") : 2000;
    // First, while the process holds little else.
    for (const Backend backend : backends()) {
        const std::string db = name_of(backend);
        benchmark::RegisterBenchmark(("console_memory/" + db).c_str(), memory, backend, loads)
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    }
    times(benchmark::RegisterBenchmark("bare_window_start", bare_window_start), 20);
    // The relays stand in front of the database server, so these need the PostgreSQL backend among
    // those being run.
    if (std::ranges::count(backends(), Backend::PostgreSQL)) {
        // Registered without `times`, because its results are the counters and not a duration.
        benchmark::RegisterBenchmark("round_trips/postgresql", round_trips)->Iterations(1);
        for (const int delay : {0, 20})
            times(benchmark::RegisterBenchmark(("first_batch_delayed/postgresql_" + std::to_string(delay)).c_str(),
                                               first_batch_delayed, std::chrono::milliseconds(delay)),
                  10);
        // A figure names a result, with a counter after the colon, then a reference, the limit in
        // words and a function from the reference to the limit. A fixed limit has an empty
        // reference and ignores the argument.
        const auto at_most = [](double limit) { return [limit](double) { return limit; }; };
        figures.push_back({"round trips of a ticket issue, first batch to next frame (postgresql)",
                           "round_trips/postgresql:ticket", "", "15", at_most(15)});
        figures.push_back({"round trips of an order queued from the entry row (postgresql)",
                           "round_trips/postgresql:order", "", "0", at_most(0)});
        figures.push_back(
            {"round trips of a console start (postgresql)", "round_trips/postgresql:start", "", "30", at_most(30)});
        // This figure and the next split the total above by database. The words of the limit say
        // that the 30 is shared by both.
        figures.push_back({"round trips of a console start, shipping database (postgresql)",
                           "round_trips/postgresql:start_shipping", "", "30 with the sales database", at_most(30)});
        figures.push_back({"round trips of a console start, sales database (postgresql)",
                           "round_trips/postgresql:start_sales", "", "30 with the shipping database", at_most(30)});
        // The 15 is the number of round trips allowed for a ticket above. If the load takes 40 ms
        // without delay, 40 + 15 × 20 = 340 ms are allowed with it.
        figures.push_back({"first batch to next frame, 20 ms on each answer, against none, ms (postgresql)",
                           "first_batch_delayed/postgresql_20", "first_batch_delayed/postgresql_0", "none + 15 × 20 ms",
                           [](double none) { return none + 15 * 20; }});
    }
    for (const Backend backend : backends()) {
        const std::string db = name_of(backend), on = " (" + db + ")";
        // Ten years has no suffix and one month has _month. The comparisons below are built from
        // the same names, so a change here must be made there too.
        for (const auto& [span, suffix] : {std::pair{Span::TenYears, ""}, {Span::OneMonth, "_month"}}) {
            times(benchmark::RegisterBenchmark(("console_start/" + db + suffix).c_str(), console_start, backend, span),
                  10);
            for (const auto ticket : {Console::Text, Console::Layout})
                times(benchmark::RegisterBenchmark(
                          ("first_batch_" + std::string(ticket == Console::Text ? "text/" : "layout/") + db + suffix)
                              .c_str(),
                          first_batch, backend, span, ticket),
                      30);
        }
        times(benchmark::RegisterBenchmark(("console_plan_grid_move/" + db).c_str(), plan_grid_move, backend), 200);

        // The limit follows the machine: with a factor of 10, a bare window that takes 60 ms
        // allows the console 600 ms.
        const auto times_of = [](double factor) { return [factor](double reference) { return factor * reference; }; };
        const auto at_most = [](double limit) { return [limit](double) { return limit; }; };
        figures.push_back({"console start until ready, ms" + on, "console_start/" + db, "bare_window_start",
                           "10 × a bare window's start", times_of(10)});
        figures.push_back(
            {"first batch to next frame, text ticket, ms" + on, "first_batch_text/" + db, "", "50 ms", at_most(50)});
        figures.push_back(
            {"first batch to next frame, layout, ms" + on, "first_batch_layout/" + db, "", "150 ms", at_most(150)});
        figures.push_back(
            {"a move in the console's plan grid, ms" + on, "console_plan_grid_move/" + db, "", "16 ms", at_most(16)});
        // Checks that the start hardly grows with the history: 500 ms on one month allow 600 ms on
        // ten years.
        figures.push_back({"console start, ten years against one month, ms" + on, "console_start/" + db,
                           "console_start/" + db + "_month", "1.2 × one month", times_of(1.2)});
        for (const char* ticket : {"text", "layout"})
            figures.push_back({"first batch, " + std::string(ticket) + " ticket, ten years against one month, ms" + on,
                               "first_batch_" + std::string(ticket) + "/" + db,
                               "first_batch_" + std::string(ticket) + "/" + db + "_month", "1.2 × one month",
                               times_of(1.2)});
        figures.push_back(
            {"console memory after start, MB" + on, "console_memory/" + db + ":started", "", "120 MB", at_most(120)});
        // The lower of two limits holds. An early value of 100 MB allows 105 MB, while 118 MB
        // allows 120 MB and not 123.
        figures.push_back({"console memory after " + std::to_string(loads) + " loads, MB" + on,
                           "console_memory/" + db + ":late", "console_memory/" + db + ":early",
                           "120 MB, and 5 MB over the memory after a tenth of them",
                           [](double early) { return std::min(120.0, early + 5); }});
    }
}

} // namespace remicon
