/*
 * Checks Newtonian gravity, which a worker solves while the frames go on. Tests put masses into
 * the block grid and call `ExchangeResults` until a field arrives, since the number of frames this
 * takes is not fixed. The field is then compared with a direct sum, and followed through walls,
 * clearing, restarts and a second simulation. The last test needs no solving: it fills the field
 * by hand and adds the gravity mode to it.
 */
#include "simulation/Walks.h"
#include "support/simulation/Scene.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>

namespace {

struct Mass {
    int x;
    int y;
    float amount;
};

/// Hands over the same masses frame after frame until `done` holds.
bool ExchangeUntil(NewtonianGravity& gravity, const std::vector<Mass>& masses, auto done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    // The condition is tested before the first exchange, so one that already holds returns without
    // handing over any mass.
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        // An exchange empties the mass grid, so the masses are put back each time.
        for (const Mass& mass : masses)
            gravity.massMap[mass.y][mass.x] = mass.amount;
        gravity.ExchangeResults();
        std::this_thread::yield();
    }
    return true;
}

// Takes a pull at block (5, 5) as the sign that a solution has arrived. The field must be zero
// there beforehand, and the masses must not cancel out at that block.
bool AwaitField(NewtonianGravity& gravity, const std::vector<Mass>& masses) {
    return ExchangeUntil(gravity, masses, [&] { return gravity.gravityMagnitude[5][5] != 0; });
}

class Gravity : public Scene {
protected:
    Gravity() { gravity.StartWorker(); }

    NewtonianGravity& gravity = sim.gravity;
    const std::vector<Mass> star{{50, 50, 100}};
};

TEST_F(Gravity, FieldIsTheDirectSumOfAllPulls) {
    const std::vector<Mass> masses{{50, 50, 10}, {0, 0, 7}, {152, 95, -4}, {120, 3, 2.5f}};
    std::vector<Mass> deposited = masses;
    // Left out of the expected sum: a mass that is not a number counts as nothing.
    deposited.push_back({80, 80, NAN});
    ASSERT_TRUE(AwaitField(gravity, deposited));
    EXPECT_TRUE(gravity.massMap == BlockGrid<float>());

    WalkBox(AllBlocks, AllBlocks, [&](int x, int y) {
        double pullX = 0;
        double pullY = 0;
        for (const Mass& mass : masses)
            if (const double distance = std::hypot(mass.x - x, mass.y - y); distance > 0) {
                // The offset over the cubed distance gives direction and inverse square in one. A
                // mass of 10 two blocks to the left pulls with -0.6673 * 10 * 2 / 8, about -1.67.
                // A block's own mass does not pull on it.
                pullX += 0.6673 * mass.amount * (mass.x - x) / std::pow(distance, 3);
                pullY += 0.6673 * mass.amount * (mass.y - y) / std::pow(distance, 3);
            }
        // Stops reporting after the first bad block instead of repeating it for thousands.
        if (HasFailure())
            return;
        EXPECT_NEAR(gravity.gravityX[y][x], pullX, 1e-5) << x << ", " << y;
        EXPECT_NEAR(gravity.gravityY[y][x], pullY, 1e-5) << x << ", " << y;
        EXPECT_NEAR(gravity.gravityMagnitude[y][x], std::hypot(pullX, pullY), 1e-5);
    });
}

TEST_F(Gravity, WallsShieldWhatTheyEncloseUntilOpened) {
    // The two boxes leave a ring one block thick, over blocks 60 to 80 across and 40 to 60 down.
    sim.CreateWallBox(240, 160, 320, 240, WL_GRAVITY);
    sim.CreateWallBox(244, 164, 316, 236, WL_NONE);
    sim.SetWallCell(240, 160, WL_NONE); // nothing leaks through a corner
    // No step runs here, so the mask has to be rebuilt by hand after the walls change.
    gravity.BuildMask();
    ASSERT_TRUE(AwaitField(gravity, star));

    EXPECT_EQ(gravity.gravityX[45][70], 0);
    EXPECT_EQ(gravity.gravityY[45][70], 0);
    EXPECT_EQ(gravity.gravityX[50][60], 0) << "on the wall";
    // The shield covers the two components; the magnitude still shows the pull inside.
    EXPECT_GT(gravity.gravityMagnitude[45][70], 0);
    EXPECT_LT(gravity.gravityX[50][90], 0);

    sim.SetWallCell(320, 200, WL_NONE);
    gravity.BuildMask();
    EXPECT_TRUE(ExchangeUntil(gravity, star, [&] { return gravity.gravityX[45][70] < 0; }))
        << "the field comes back although no mass has changed";
}

// The masses are the same each time, so a worker that solves for changes alone must forget the old
// ones when cleared or stopped.
TEST_F(Gravity, SameMassesPullAgainAfterAClearOrARestart) {
    ASSERT_TRUE(AwaitField(gravity, star));
    sim.ClearSim();
    EXPECT_EQ(gravity.gravityMagnitude[5][5], 0);
    ASSERT_TRUE(AwaitField(gravity, star));

    gravity.StopWorker();
    EXPECT_FALSE(gravity.enabled);
    EXPECT_TRUE(gravity.gravityX == BlockGrid<float>());
    gravity.StartWorker();
    EXPECT_TRUE(AwaitField(gravity, star));
}

// The other simulation ends after 0, 20, 40 and 60 exchanges, so its worker may be stopped idle or
// in the midst of solving.
TEST_F(Gravity, TwoSimulationsSolveSideBySideAndMayEndAtAnyMoment) {
    for (int frames = 0; frames < 4; ++frames) {
        const auto other = std::make_unique<Simulation>();
        other->gravity.StartWorker();
        for (int frame = 0; frame < frames * 20; ++frame)
            for (NewtonianGravity* each : {&gravity, &other->gravity}) {
                each->massMap[frame][frames] = 1;
                each->ExchangeResults();
            }
    }
    EXPECT_TRUE(AwaitField(gravity, star));
}

// The field (1, -1) times 2 gives (2, -2), and vertical gravity adds 5 downward. Radial gravity
// pulls towards (306, 192): from (336, 152) the offset is (-30, 40) at distance 50, which adds
// (-3, 4). At the centre itself there is no direction and nothing is added. An unknown mode counts
// as vertical.
TEST_F(Gravity, PullOnACellAddsTheModeToTheNewtonianField) {
    gravity.gravityX.Fill(1);
    gravity.gravityY.Fill(-1);
    const struct {
        int mode;
        ui::Point cell;
        Vec2 pull;
    } cases[] = {{GRAVITY_VERTICAL, {10, 10}, {2, 3}},
                 {GRAVITY_OFF, {10, 10}, {2, -2}},
                 {GRAVITY_RADIAL, {336, 152}, {-1, 2}},
                 {GRAVITY_RADIAL, {306, 192}, {2, -2}},
                 {-1, {10, 10}, {2, 3}}};
    for (const auto& [mode, cell, pull] : cases) {
        sim.gravityMode = mode;
        EXPECT_FLOAT_EQ(sim.GravityAt(cell.X, cell.Y, 5, 2).X, pull.X) << mode;
        EXPECT_FLOAT_EQ(sim.GravityAt(cell.X, cell.Y, 5, 2).Y, pull.Y) << mode;
    }
}

} // namespace
