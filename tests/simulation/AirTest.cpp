/*
 * Checks the air step against a slow reference that works out the same rules block by block.
 * Random flow, heat and walls are copied into the reference before either side moves. Both then
 * run the flow step and after it the heat step, which reads the velocities the flow step left, and
 * the four resulting grids must nearly agree. Further tests cover the air modes, the lift of hot
 * air under the gravity modes, and values that are not ordinary numbers.
 */
#include "simulation/Walks.h"
#include "support/simulation/Scene.h"
#include "util/Random.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Quantity = BlockGrid<float>;
using Barriers = BlockGrid<std::uint8_t>;

/// The air's rules worked block by block, with none of the rearranging that makes `Air` fast.
struct PlainAir {
    // `vx[y][x]` is the flow between block x and x + 1, `vy[y][x]` the flow between y and y + 1.
    // The test fills these members by position, so their order matters.
    Quantity vx, vy, p, h;
    Barriers walls, heatWalls;

    // Averages a block with its eight neighbours. The weights are 1 for the block, about 0.135
    // beside it and 0.018 at the corners. A neighbour that is closed or outside the window counts
    // with the block's own value, so an even field stays even next to a wall.
    static double Smoothed(const Quantity& q, int x, int y, const Barriers& closed, Area window) {
        double sum = 0;
        double weights = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const double weight = std::exp(-2.0 * (dx * dx + dy * dy));
                // The window is asked first, which keeps the index inside the grid for blocks on
                // its edge.
                const bool open = window.Contains(x + dx, y + dy) && !closed[y + dy][x + dx];
                sum += weight * (open ? q[y + dy][x + dx] : q[y][x]);
                weights += weight;
            }
        return sum / weights;
    }

    // Looks back along the flow to where the air came from and mixes 30% of what was there into
    // the block's own value. With x = 50 and sx = 2 the source is 48.6, so column 48 weighs 0.4
    // and column 49 weighs 0.6. A source outside the area leaves the block's own value as it is.
    static double Carried(double own, int x, int y, double sx, double sy, auto read) {
        const double tx = x - 0.7 * sx;
        const double ty = y - 0.7 * sy;
        const int i = static_cast<int>(tx);
        const int j = static_cast<int>(ty);
        if (!Area{2, 2, 149, 92}.Contains(i, j))
            return own;
        const double fx = tx - i;
        const double fy = ty - j;
        return 0.7 * own + 0.3 * ((1 - fy) * ((1 - fx) * read(i, j) + fx * read(i + 1, j)) +
                                  fy * ((1 - fx) * read(i, j + 1) + fx * read(i + 1, j + 1)));
    }

    void DampBorder() {
        WalkBox(AllBlocks, AllBlocks, [&](int x, int y) {
            p[y][x] *= (x < 3 || x > 150 ? 0.8f : 1.0f) * (y < 3 || y > 93 ? 0.8f : 1.0f);
        });
        // The order of the pairs counts. Column 0 takes the old column 1 before that is
        // overwritten, whereas column 152 takes the new column 151 and so ends at 0.81 of column
        // 150. Rows follow columns, so corners are damped twice.
        for (Quantity* v : {&vx, &vy}) {
            for (int y = 0; y < BlocksHigh; ++y)
                for (const auto& [to, from] : {std::pair{0, 1}, {1, 2}, {151, 150}, {152, 151}})
                    (*v)[y][to] = 0.9f * (*v)[y][from];
            for (int x = 0; x < BlocksWide; ++x)
                for (const auto& [to, from] : {std::pair{0, 1}, {1, 2}, {94, 93}, {95, 94}})
                    (*v)[to][x] = 0.9f * (*v)[from][x];
        }
    }

    void StepFlow() {
        DampBorder();
        WalkBox({1, 1, 152, 95}, AllBlocks, [&](int x, int y) {
            if (walls[y][x])
                vx[y][x] = vx[y][x - 1] = vy[y][x] = vy[y - 1][x] = 0;
        });
        WalkBox({1, 1, 152, 95}, AllBlocks, [&](int x, int y) {
            // Pressure rises by 0.3 of the net inflow. Velocities stay fixed during this walk and
            // pressures during the next, so neither depends on the order of blocks.
            p[y][x] = 0.9999 * p[y][x] + 0.3 * (vx[y][x - 1] - vx[y][x] + vy[y - 1][x] - vy[y][x]);
        });
        WalkBox({0, 0, 151, 94}, AllBlocks, [&](int x, int y) {
            const bool open = !walls[y][x];
            // The bool factor makes the flow zero unless the blocks on both sides of the face are
            // open.
            vx[y][x] =
                (open && !walls[y][x + 1]) * (0.999 * vx[y][x] + 0.4 * (p[y][x] - p[y][x + 1]));
            vy[y][x] =
                (open && !walls[y + 1][x]) * (0.999 * vy[y][x] + 0.4 * (p[y][x] - p[y + 1][x]));
        });
        // Smoothing reads neighbours, so it needs the values from before this walk changes any of
        // them.
        const PlainAir old = *this;
        WalkBox(AllBlocks, AllBlocks, [&](int x, int y) {
            constexpr Area Window{1, 1, 151, 94};
            const double sx = Smoothed(old.vx, x, y, walls, Window);
            const double sy = Smoothed(old.vy, x, y, walls, Window);
            p[y][x] = Smoothed(old.p, x, y, walls, Window);
            vx[y][x] = Carried(sx, x, y, sx, sy, [&](int i, int j) { return old.vx[j][i]; });
            vy[y][x] = Carried(sy, x, y, sx, sy, [&](int i, int j) { return old.vy[j][i]; });
        });
    }

    void StepHeat(float ambient) {
        WalkBox(AllBlocks, AllBlocks, [&](int x, int y) {
            if (!Area{2, 2, 149, 92}.Contains(x, y))
                h[y][x] = ambient;
        });
        // Copied after the border has been set to ambient, so the blocks inside it mix with
        // ambient air.
        const Quantity old = h;
        WalkBox(AllBlocks, AllBlocks, [&](int x, int y) {
            constexpr Area Window{1, 1, 150, 93};
            const double own = Smoothed(old, x, y, heatWalls, Window);
            h[y][x] = Carried(own, x, y, Smoothed(vx, x, y, heatWalls, Window),
                              Smoothed(vy, x, y, heatWalls, Window),
                              [&](int i, int j) { return heatWalls[j][i] ? own : old[j][i]; });
            // Heat rising from below is driven by the difference to the block above: 1000 degrees
            // give -0.2, which is upward. The velocity changes in place, so blocks walked later
            // already smooth over it.
            if (y > 0 && !heatWalls[y - 1][x] && old[y - 1][x] > old[y][x])
                vy[y][x] -= 0.0002 * (old[y - 1][x] - old[y][x]);
        });
    }
};

float LargestDifference(const Quantity& a, const Quantity& b) {
    float largest = 0;
    for (std::size_t i = 0; i < a.Values().size(); ++i)
        largest = std::max(largest, std::abs(a.Values()[i] - b.Values()[i]));
    return largest;
}

class AirFlow : public Scene {
protected:
    Air& air = sim.air;

    // The seed makes each run alike. Flow values reach about 5 either way, and roughly one block
    // in twelve is closed, separately for air and for heat.
    void Stir() {
        rng::Seed(7);
        for (Quantity* grid : {&air.velocityX, &air.velocityY, &air.pressure})
            for (float& value : grid->Values())
                value = rng::Between(-5000, 5000) / 997.0f;
        for (float& kelvin : air.airHeat.Values())
            kelvin = rng::Between(0, 3000);
        for (Barriers* barriers : {&air.blockAir, &air.blockAirHeat})
            for (std::uint8_t& closed : barriers->Values())
                closed = rng::OneIn(12);
    }
};

TEST_F(AirFlow, AgreesWithThePlainCalculationAmongWallsAndAtTheBorder) {
    Stir();
    PlainAir plain{air.velocityX, air.velocityY, air.pressure,
                   air.airHeat,   air.blockAir,  air.blockAirHeat};
    air.StepFlow();
    air.StepHeat();
    plain.StepFlow();
    plain.StepHeat(air.ambientAirTemp);

    EXPECT_LT(LargestDifference(air.pressure, plain.p), 1e-4);
    EXPECT_LT(LargestDifference(air.velocityX, plain.vx), 1e-3);
    EXPECT_LT(LargestDifference(air.velocityY, plain.vy), 1e-3);
    // Heat runs up to 3000 where the flow values start near 5, hence the wider tolerance.
    EXPECT_LT(LargestDifference(air.airHeat, plain.h), 0.1);
}

TEST_F(AirFlow, ModesSwitchOffTheirPartOfTheStep) {
    const struct {
        int mode;
        bool pressure;
        bool velocity;
    } cases[] = {{AIR_ON, true, true},    {AIR_PRESSURE_OFF, false, true},
                 {AIR_OFF, false, false}, {AIR_VELOCITY_OFF, true, false},
                 {-3, true, true},        {AirModeCount, true, true}};
    // The wall goes first, because setting a fan wall resets the fan's speed to zero.
    sim.SetWallCell(200, 200, WL_FAN);
    sim.fanVx.AtCell(200, 200) = 2;
    for (const auto& [mode, pressure, velocity] : cases) {
        air.ClearFlow();
        air.pressure[20][20] = 5;
        air.airMode = mode;
        air.StepFlow();
        EXPECT_EQ(air.pressure != Quantity(), pressure) << mode;
        EXPECT_EQ(air.velocityY != Quantity(), velocity) << mode;
        EXPECT_EQ(air.velocityX.AtCell(200, 200), velocity ? 2 : 0) << mode;
    }

    // If the step changed anything in this mode, inverting twice would not bring back the copy.
    Stir();
    const Quantity before = air.pressure;
    air.airMode = AIR_NO_UPDATE;
    air.StepFlow();
    air.InvertFlow();
    EXPECT_EQ(air.pressure[0][0], -before[0][0]);
    air.InvertFlow();
    EXPECT_TRUE(air.pressure == before);
}

TEST_F(AirFlow, OnlyVerticalGravityLiftsAir) {
    for (const int mode : std::array<int, 4>{GRAVITY_VERTICAL, GRAVITY_OFF, GRAVITY_RADIAL, 9}) {
        air.ClearFlow();
        air.ResetHeat();
        air.airHeat[40][40] += 1000;
        sim.gravityMode = mode;
        air.StepHeat();
        const bool vertical = mode == GRAVITY_VERTICAL || mode == 9;
        EXPECT_NEAR(air.velocityY[41][40], vertical ? -0.2 : 0, 1e-6) << mode;
    }
}

TEST_F(AirFlow, WildValuesGiveWayToOrdinaryNumbersWithinTheLimits) {
    int column = 0;
    for (const float wild : {NAN, INFINITY, -INFINITY, 3e38f, 1e-37f, 1e-42f}) {
        column += 20;
        air.pressure[20][column] = air.velocityX[40][column] = air.airHeat[60][column] = wild;
    }
    // The box is wide enough that block (15, 75) has only equal neighbours, so smoothing cannot
    // lift it off the limit.
    WalkBox({10, 70, 20, 80}, AllBlocks, [&](int x, int y) { air.pressure[y][x] = -1000; });
    air.StepFlow();
    air.StepHeat();

    EXPECT_EQ(air.pressure[75][15], -MaxPressure);
    air.StepFlow();
    for (const Quantity* grid : {&air.pressure, &air.velocityX, &air.velocityY, &air.airHeat})
        for (const float value : grid->Values()) {
            // `isnormal` fails for NaN, infinities and subnormal numbers alike, so zero has to be
            // let through by itself.
            ASSERT_TRUE(value == 0 || std::isnormal(value)) << value;
            ASSERT_TRUE(grid == &air.airHeat || std::abs(value) <= MaxPressure) << value;
        }
}

} // namespace
