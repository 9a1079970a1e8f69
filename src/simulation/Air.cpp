#include "simulation/Air.h"

#include "simulation/Simulation.h"
#include "util/Numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using Quantity = BlockGrid<float>;
using Barriers = BlockGrid<std::uint8_t>;

constexpr int LastColumn = BlocksWide - 1;
constexpr int LastRow = BlocksHigh - 1;

// Shares kept each frame.
constexpr float BorderPressureKept = 0.8f;
constexpr float BorderVelocityKept = 0.9f;
constexpr float PressureKept = 0.9999f;
constexpr float VelocityKept = 0.999f;

constexpr float PressurePerInflow = 0.3f;
constexpr float VelocityPerPressure = 0.4f;
constexpr float LiftPerKelvin = 0.0002f;

// The smoothing kernel is exp(-2 d^2), normalised. The centre has what its neighbours leave.
constexpr float EdgeWeight = 0.08381951f;
constexpr float CornerWeight = 0.011343737f;

constexpr float TraceTime = 0.7f;    ///< frames for which the flow is followed upwind
constexpr float CarriedShare = 0.3f; ///< of a block's value, taken from upwind

/// Dying air would sink into denormal numbers, on which arithmetic is a hundred times slower.
/// NaN becomes 0 too.
float ZeroIfNegligible(float value) {
    constexpr float Negligible = 1e-20f;
    return std::abs(value) >= Negligible ? value : 0.0f;
}

/// Opens the blocks without a barrier from (1, 1) to (right, bottom), and closes all others.
void MarkOpenBlocks(Quantity& openness, const Barriers& barriers, int right, int bottom) {
    openness.Fill(0.0f);
    for (int y = 1; y <= bottom; ++y)
        for (int x = 1; x <= right; ++x)
            openness[y][x] = barriers[y][x] ? 0.0f : 1.0f;
}

/// Moves each block towards its open neighbours. Those that precede it in reading order are read
/// from `earlier`. Summing differences keeps even air exactly even.
void Smooth(Quantity& __restrict smoothed, const Quantity& values, const Quantity& earlier,
            const Quantity& openness) {
    for (int y = 0; y < BlocksHigh; ++y) {
        // The outermost blocks are never open, so they can stand in for those beyond the grid.
        const int up = std::max(y - 1, 0);
        const int down = std::min(y + 1, LastRow);
        const auto smoothAt = [&](int left, int x, int right) __attribute__((always_inline)) {
            const float own = values[y][x];
            const auto pull = [&](const Quantity& from, int row, int column) {
                return openness[row][column] * (from[row][column] - own);
            };
            const float edges = pull(earlier, up, x) + pull(earlier, y, left) +
                                pull(values, y, right) + pull(values, down, x);
            const float corners = pull(earlier, up, left) + pull(earlier, up, right) +
                                  pull(values, down, left) + pull(values, down, right);
            smoothed[y][x] = own + (EdgeWeight * edges + CornerWeight * corners);
        };
        smoothAt(0, 0, 1);
        for (int x = 1; x < LastColumn; ++x)
            smoothAt(x - 1, x, x + 1);
        smoothAt(LastColumn - 1, LastColumn, LastColumn);
    }
}

void Smooth(Quantity& smoothed, const Quantity& values, const Quantity& openness) {
    Smooth(smoothed, values, values, openness);
}

/// The point from which the air in a block has come, between four blocks.
struct Upwind {
    int left;
    int top;
    float across; ///< 0..1
    float down;   ///< 0..1

    /// `own` with a share of the value there, which `read(x, y)` gives for each of the four.
    float CarryInto(float own, auto read) const {
        const auto mix = [](float from, float to, float share) {
            return from + share * (to - from);
        };
        const float upper = mix(read(left, top), read(left + 1, top), across);
        const float lower = mix(read(left, top + 1), read(left + 1, top + 1), across);
        return mix(own, mix(upper, lower, down), CarriedShare);
    }
};

/// None when the trace ends near the border or beyond it.
inline std::optional<Upwind> TraceBack(int x, int y, float vx, float vy) {
    const float fromX = x - TraceTime * vx;
    const float fromY = y - TraceTime * vy;
    if (!(fromX >= 2 && fromX < BlocksWide - 3 && fromY >= 2 && fromY < BlocksHigh - 3))
        return std::nullopt;
    const int left = static_cast<int>(fromX);
    const int top = static_cast<int>(fromY);
    return Upwind{left, top, fromX - left, fromY - top};
}

/// Damps both ends of one row or column of `length` blocks. `at(grid, i)` is its i-th block.
void DampEnds(Air& air, int length, auto at) {
    const int last = length - 1;
    for (const int i : {0, 1, 2, last - 1, last})
        at(air.pressure, i) *= BorderPressureKept;
    for (Quantity* velocity : {&air.velocityX, &air.velocityY}) {
        at(*velocity, 0) = BorderVelocityKept * at(*velocity, 1);
        at(*velocity, 1) = BorderVelocityKept * at(*velocity, 2);
        at(*velocity, last - 1) = BorderVelocityKept * at(*velocity, last - 2);
        at(*velocity, last) = BorderVelocityKept * at(*velocity, last - 1);
    }
}

void Commit(Quantity& current, const Quantity& next, bool switchedOff) {
    if (switchedOff)
        return current.Fill(0.0f);
    std::ranges::transform(next.Values(), current.Values().begin(), [](float value) {
        return ClampFloat(ZeroIfNegligible(value), -MaxPressure, MaxPressure);
    });
}

} // namespace

void Air::ClearFlow() {
    for (Quantity* grid : {&pressure, &velocityX, &velocityY})
        grid->Fill(0.0f);
}

void Air::InvertFlow() {
    for (Quantity* grid : {&pressure, &velocityX, &velocityY})
        for (float& value : grid->Values())
            value = -value;
}

void Air::ResetHeat() {
    airHeat.Fill(ambientAirTemp);
}

void Air::StepFlow() {
    if (airMode == AIR_NO_UPDATE)
        return;

    DampBorder();
    StopFlowAtWalls();
    ApplyDivergence();
    ApplyGradient();

    MarkOpenBlocks(openness, blockAir, LastColumn - 1, LastRow - 1);
    Smooth(nextVelocityX, velocityX, openness);
    Smooth(nextVelocityY, velocityY, openness);
    Smooth(nextPressure, pressure, openness);
    CarryFlow();
    BlowFans();

    const bool velocityOff = airMode == AIR_VELOCITY_OFF || airMode == AIR_OFF;
    Commit(velocityX, nextVelocityX, velocityOff);
    Commit(velocityY, nextVelocityY, velocityOff);
    Commit(pressure, nextPressure, airMode == AIR_PRESSURE_OFF || airMode == AIR_OFF);
}

void Air::DampBorder() {
    for (int y = 0; y < BlocksHigh; ++y)
        DampEnds(*this, BlocksWide, [y](Quantity& grid, int x) -> float& { return grid[y][x]; });
    for (int x = 0; x < BlocksWide; ++x)
        DampEnds(*this, BlocksHigh, [x](Quantity& grid, int y) -> float& { return grid[y][x]; });
}

void Air::StopFlowAtWalls() {
    for (int y = 1; y < BlocksHigh; ++y)
        for (int x = 1; x < BlocksWide; ++x)
            if (blockAir[y][x]) {
                velocityX[y][x] = velocityX[y][x - 1] = 0.0f;
                velocityY[y][x] = velocityY[y - 1][x] = 0.0f;
            }
}

void Air::ApplyDivergence() {
    for (int y = 1; y < BlocksHigh; ++y)
        for (int x = 1; x < BlocksWide; ++x) {
            const float inflow =
                (velocityX[y][x - 1] - velocityX[y][x]) + (velocityY[y - 1][x] - velocityY[y][x]);
            pressure[y][x] = PressureKept * pressure[y][x] + PressurePerInflow * inflow;
        }
}

void Air::ApplyGradient() {
    const auto accelerate = [this](Quantity& velocity, int dx, int dy) {
        for (int y = 0; y < LastRow; ++y)
            for (int x = 0; x < LastColumn; ++x) {
                const float drop = pressure[y][x] - pressure[y + dy][x + dx];
                const float speed = VelocityKept * velocity[y][x] + VelocityPerPressure * drop;
                velocity[y][x] = (blockAir[y][x] | blockAir[y + dy][x + dx]) ? 0.0f : speed;
            }
    };
    accelerate(velocityX, 1, 0);
    accelerate(velocityY, 0, 1);
}

void Air::CarryFlow() {
    for (int y = 0; y < BlocksHigh; ++y)
        for (int x = 0; x < BlocksWide; ++x) {
            float& vx = nextVelocityX[y][x];
            float& vy = nextVelocityY[y][x];
            if (const auto upwind = TraceBack(x, y, vx, vy)) {
                vx = upwind->CarryInto(vx, [this](int i, int j) { return velocityX[j][i]; });
                vy = upwind->CarryInto(vy, [this](int i, int j) { return velocityY[j][i]; });
            }
        }
}

void Air::BlowFans() {
    for (int y = 0; y < BlocksHigh; ++y)
        for (int x = 0; x < BlocksWide; ++x)
            if (sim.wallMap[y][x] == WL_FAN) {
                nextVelocityX[y][x] += sim.fanVx[y][x];
                nextVelocityY[y][x] += sim.fanVy[y][x];
            }
}

void Air::StepHeat() {
    HoldBorderAtAmbient();

    MarkOpenBlocks(openness, blockAirHeat, LastColumn - 2, LastRow - 2);
    Smooth(nextAirHeat, airHeat, openness);
    Smooth(nextVelocityX, velocityX, openness);

    // Lift sweeps the grid in reading order: a block feels that of the blocks before it, but not
    // yet its own.
    velocityYBeforeLift = velocityY;
    if (sim.gravityMode != GRAVITY_OFF && sim.gravityMode != GRAVITY_RADIAL)
        ApplyBuoyancy();
    Smooth(nextVelocityY, velocityYBeforeLift, velocityY, openness);

    CarryHeat();
}

void Air::HoldBorderAtAmbient() {
    for (int y = 0; y < BlocksHigh; ++y)
        for (const int x : {0, 1, LastColumn - 2, LastColumn - 1, LastColumn})
            airHeat[y][x] = ambientAirTemp;
    for (const int y : {0, 1, LastRow - 2, LastRow - 1, LastRow})
        std::ranges::fill(airHeat[y], ambientAirTemp);
}

void Air::ApplyBuoyancy() {
    for (int y = 1; y < BlocksHigh; ++y)
        for (int x = 0; x < BlocksWide; ++x) {
            const float hotterAbove = airHeat[y - 1][x] - airHeat[y][x];
            const float lift = hotterAbove > 0 ? LiftPerKelvin * hotterAbove : 0.0f;
            velocityY[y][x] -= blockAirHeat[y - 1][x] ? 0.0f : lift;
        }
}

void Air::CarryHeat() {
    for (int y = 0; y < BlocksHigh; ++y)
        for (int x = 0; x < BlocksWide; ++x) {
            float heat = nextAirHeat[y][x];
            if (const auto upwind = TraceBack(x, y, nextVelocityX[y][x], nextVelocityY[y][x]))
                heat = upwind->CarryInto(heat, [this, own = heat](int i, int j) {
                    return blockAirHeat[j][i] ? own : airHeat[j][i];
                });
            // Nothing else would ever clear a NaN, and it would spread over the whole grid.
            nextAirHeat[y][x] = std::isfinite(heat) ? ZeroIfNegligible(heat) : ambientAirTemp;
        }
    airHeat = nextAirHeat;
}
