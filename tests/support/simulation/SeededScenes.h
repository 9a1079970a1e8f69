// The scenes that the tests run and the benchmarks time.
#pragma once

#include <memory>
#include <span>

class Simulation;

struct SeededScene {
    const char* name;
    void (*fill)(Simulation& sim);
    /// False where the gravity worker's timing makes two runs differ.
    bool isRepeatable = true;

    /// Seeds the generator, so that the scene and its course are the same every time.
    std::unique_ptr<Simulation> Build() const;
};

std::span<const SeededScene> SeededScenes();
