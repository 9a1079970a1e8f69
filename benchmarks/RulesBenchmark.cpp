// The time to derive the move table and the element facts anew, which a script pays at every
// element property that it sets. The step hashes show whether the table came out the same.
#include "simulation/Simulation.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BuildMoveTable(benchmark::State& state) {
    const auto sim = std::make_unique<Simulation>();
    for ([[maybe_unused]] auto build : state)
        sim->BuildMoveTable();
}

BENCHMARK(BuildMoveTable)->Name("rules/move-table")->Unit(benchmark::kMicrosecond);

} // namespace
