// The time of saving each seeded scene to a file, and of loading that file into a cleared
// simulation. The hash beside a save stands for its bytes, the one beside a load for the state it
// gave; neither may change with a speed-up.
#include "Benchmarks.h"
#include "simulation/saves/GameSave.h"
#include "support/simulation/StateHash.h"

namespace {

constexpr int Rounds = 20;

std::uint64_t BytesHash(const Bytes& bytes) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const auto byte : bytes)
        hash = (hash ^ std::uint8_t(byte)) * 0x100000001B3;
    return hash;
}

void Save(benchmark::State& state, const SeededScene& scene) {
    const auto sim = LiveScene(scene);
    Bytes file;
    for ([[maybe_unused]] auto round : state)
        file = sim->SaveWhole()->Serialise();
    state.counters["bytes"] = double(file.size());
    if (scene.isRepeatable)
        ShowHash(state, BytesHash(file));
}

void Load(benchmark::State& state, const SeededScene& scene) {
    const Bytes file = LiveScene(scene)->SaveWhole()->Serialise();
    const auto sim = std::make_unique<Simulation>();
    for ([[maybe_unused]] auto round : state) {
        GameSave save(file);
        sim->ClearSim();
        sim->LoadGameSave(&save);
    }
    if (scene.isRepeatable)
        ShowHash(state, StateHash(*sim));
}

[[maybe_unused]] const bool Registered = [] {
    for (const SeededScene& scene : SeededScenes()) {
        benchmark::RegisterBenchmark(Format("save/%s", scene.name).c_str(), Save, scene)
            ->Iterations(Rounds)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(Format("load/%s", scene.name).c_str(), Load, scene)
            ->Iterations(Rounds)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
