// Every element at once for a long run, saved, loaded and rolled back at random moments.
//
// VEXEL_SOUP_FRAMES sets the length; by default it is a short run.
#include "simulation/Simulation.h"
#include "simulation/Snapshot.h"
#include "simulation/saves/GameSave.h"
#include "support/simulation/SeededScenes.h"
#include "support/simulation/StateHash.h"
#include "support/simulation/StoreCheck.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <random>

namespace {

constexpr int ShortRunFrames = 200;
/// How often the store is checked between the saves, loads and undos.
constexpr int CheckEvery = 50;

int FramesToRun() {
    const char* text = std::getenv("VEXEL_SOUP_FRAMES");
    return text && *text ? std::atoi(text) : ShortRunFrames;
}

const SeededScene& Soup() {
    const auto scenes = SeededScenes();
    return *std::ranges::find_if(
        scenes, [](const SeededScene& scene) { return std::string_view(scene.name) == "soup"; });
}

Bytes Save(const Simulation& sim) {
    return sim.SaveWhole()->Serialise();
}

/// Replaces the field with what the file holds; the maps catch up at the next step.
void Load(Simulation& sim, const Bytes& file) {
    GameSave save(file);
    sim.ClearSim();
    EXPECT_EQ(sim.LoadGameSave(&save), 0);
}

std::unique_ptr<Simulation> Loaded(const Simulation& like, const Bytes& file) {
    auto sim = std::make_unique<Simulation>();
    sim->SetEdgeMode(like.edgeMode);
    Load(*sim, file);
    return sim;
}

void RoundTrip(Simulation& sim, const Bytes& file, int frame) {
    ASSERT_TRUE(StoreIsConsistent(sim));
    const auto once = Loaded(sim, file);
    ASSERT_TRUE(StoreIsConsistent(*once)) << "frame " << frame;
    EXPECT_EQ(once->particleCount, sim.particleCount) << "frame " << frame;
    const Bytes again = Save(*once);
    EXPECT_EQ(Save(*Loaded(sim, again)), again) << "frame " << frame;
}

TEST(SoupMarathon, SavesLoadsAndUndoesWithoutLosingTrack) {
    const int frames = FramesToRun();
    const auto sim = Soup().Build();
    // Its own generator, so that the soup's course is the same whatever the schedule draws.
    std::mt19937 schedule(1);
    const auto Below = [&](int bound) {
        return std::uniform_int_distribution(0, bound - 1)(schedule);
    };

    Bytes lastSave = Save(*sim);
    std::unique_ptr<Snapshot> undo = sim->TakeSnapshot();
    std::uint64_t undoHash = StateHash(*sim);
    int saves = 0, loads = 0, undos = 0;

    for (int frame = 1; frame <= frames; ++frame) {
        sim->StepFrame();
        switch (Below(40)) {
        case 0: {
            lastSave = Save(*sim);
            ASSERT_FALSE(lastSave.empty()) << "frame " << frame;
            ++saves;
            // A load keeps every particle, and saves what it loaded as it found it. The first load
            // may still renumber what the format numbers, such as fighters.
            ASSERT_NO_FATAL_FAILURE(RoundTrip(*sim, lastSave, frame));
            break;
        }
        case 1:
            Load(*sim, lastSave);
            ++loads;
            break;
        case 2:
            undo = sim->TakeSnapshot();
            undoHash = StateHash(*sim);
            break;
        case 3:
            sim->RestoreSnapshot(*undo);
            ASSERT_EQ(StateHash(*sim), undoHash) << "frame " << frame;
            ++undos;
            break;
        default: break;
        }
        if (frame % CheckEvery == 0) {
            ASSERT_TRUE(StoreIsConsistent(*sim)) << "frame " << frame;
        }
    }
    ASSERT_TRUE(StoreIsConsistent(*sim));
    std::cout << frames << " frames, " << saves << " saves, " << loads << " loads, " << undos
              << " undos\n";
}

} // namespace
