// The time of one frame step in each seeded scene. The hash beside it changes with behaviour, and
// must not change with a speed-up.
#include "simulation/Simulation.h"
#include "support/simulation/SeededScenes.h"
#include "support/simulation/StateHash.h"
#include "util/Text.h"

#include <benchmark/benchmark.h>

namespace {

/// Fixed, so that every run times the same frames and ends in the same state.
constexpr int Frames = 100;

void Step(benchmark::State& state, const SeededScene& scene) {
    const auto sim = scene.Build();
    for ([[maybe_unused]] auto frame : state)
        sim->StepFrame();
    state.counters["particles"] = sim->particleCount;
    if (scene.isRepeatable)
        state.SetLabel(Format("%016llx", static_cast<unsigned long long>(StateHash(*sim))));
}

[[maybe_unused]] const bool Registered = [] {
    for (const SeededScene& scene : SeededScenes()) {
        benchmark::RegisterBenchmark(Format("step/%s", scene.name).c_str(), Step, scene)
            ->Iterations(Frames)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
