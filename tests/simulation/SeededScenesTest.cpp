/*
 * Builds each seeded scene, steps it three frames and checks its store. A scene marked repeatable
 * is built and run a second time and must reach the same hash.
 */
#include "support/simulation/SeededScenes.h"

#include "simulation/Simulation.h"
#include "support/simulation/StateHash.h"
#include "support/simulation/StoreCheck.h"

namespace {

struct SeededSceneRun : testing::TestWithParam<SeededScene> {
    static std::uint64_t Run() {
        const auto sim = GetParam().Build();
        for (int frame = 0; frame < 3; ++frame)
            sim->StepFrame();
        EXPECT_TRUE(StoreIsConsistent(*sim));
        return StateHash(*sim);
    }
};

TEST_P(SeededSceneRun, StaysConsistentAndRepeats) {
    const std::uint64_t first = Run();
    if (GetParam().isRepeatable) {
        EXPECT_EQ(Run(), first);
    }
}

// Uses the scene's name as the test's name, so names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(All, SeededSceneRun,
                         testing::ValuesIn(SeededScenes().begin(), SeededScenes().end()),
                         [](const auto& instance) { return instance.param.name; });

} // namespace
