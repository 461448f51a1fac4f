#pragma once

#include "platform/forms/grid.h"
#include "support/plant.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace remicon {

enum class Span { TenYears, OneMonth };

/// A plant with this much history, made on first use and kept in build/bench/plants between runs.
Plant& plant_of(Backend backend, Span span);
/// Before the application ends.
void close_plants();
/// "sqlite", "postgresql".
std::string name_of(Backend backend);
/// SQLite, and PostgreSQL when there is one.
std::vector<Backend> backends();

/// Runs the event loop until the condition holds. False after ten seconds.
bool spin_until(const std::function<bool()>& condition);
/// Down and Up, 40 rows each way, each with a full repaint of the grid's window: manual time.
void time_grid_moves(benchmark::State& state, Grid* grid);
/// The process's resident memory in MB.
double resident_mb();

using Stopwatch = std::chrono::steady_clock;
inline double seconds_since(Stopwatch::time_point start) {
    return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

} // namespace remicon
