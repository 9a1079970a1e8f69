// The time of one frame step in each seeded scene. The hash beside it changes with behaviour, and
// must not change with a speed-up.
#include "Benchmarks.h"
#include "support/simulation/StateHash.h"

namespace {

/// Fixed, so that every run times the same frames and ends in the same state.
constexpr int Frames = 100;

void Step(benchmark::State& state, const SeededScene& scene) {
    const auto sim = scene.Build();
    for ([[maybe_unused]] auto frame : state)
        sim->StepFrame();
    state.counters["particles"] = sim->particleCount;
    if (scene.isRepeatable)
        ShowHash(state, StateHash(*sim));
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
