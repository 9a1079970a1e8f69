// What the benchmarks share: scenes brought to life before they are timed, and the hash beside each
// time.
#pragma once

#include "simulation/Simulation.h"
#include "support/simulation/SeededScenes.h"
#include "util/Text.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>

/// A scene after the steps that bring it to life, for timing what is done with it.
inline std::unique_ptr<Simulation> LiveScene(const SeededScene& scene) {
    constexpr int Steps = 10;
    auto sim = scene.Build();
    for (int step = 0; step < Steps; ++step)
        sim->StepFrame();
    return sim;
}

/// Beside the time, so that a speed-up that changes behaviour shows at once.
inline void ShowHash(benchmark::State& state, std::uint64_t hash) {
    state.SetLabel(Format("%016llx", static_cast<unsigned long long>(hash)));
}
