#pragma once

#include "simulation/Grid.h"

#include <cstdint>

class Simulation;

/// The values of `Air::airMode`. Any other acts as `AIR_ON`.
enum AirMode { AIR_ON, AIR_PRESSURE_OFF, AIR_VELOCITY_OFF, AIR_OFF, AIR_NO_UPDATE };
inline constexpr int AirModeCount = 5;

/// Every step holds pressure and both velocities within plus and minus this.
inline constexpr float MaxPressure = 256.0f;

/// The coarse fluid layer of the field: pressure, velocity and temperature for each block. Walls
/// stop it, fans push it and the border damps it.
class Air {
public:
    explicit Air(const Simulation& owner) : sim(owner) {}

    void StepFlow();
    void StepHeat();

    void ClearFlow();
    void InvertFlow();
    void ResetHeat();

    int airMode = AIR_ON;
    float ambientAirTemp = 295.15f; ///< kelvin; the border is held at it

    BlockGrid<float> velocityX;
    BlockGrid<float> velocityY;
    BlockGrid<float> pressure;
    BlockGrid<float> airHeat; ///< kelvin

    // Non-zero where walls stop the flow, and the heat. The frame step fills them.
    BlockGrid<std::uint8_t> blockAir;
    BlockGrid<std::uint8_t> blockAirHeat;

private:
    void DampBorder();
    void StopFlowAtWalls();
    void ApplyDivergence();
    void ApplyGradient();
    void CarryFlow();
    void BlowFans();
    void HoldBorderAtAmbient();
    void ApplyBuoyancy();
    void CarryHeat();

    const Simulation& sim;

    // Working room for one step.
    BlockGrid<float> openness; ///< 1 where a block takes part in its neighbours' smoothing, else 0
    BlockGrid<float> nextVelocityX;
    BlockGrid<float> nextVelocityY;
    BlockGrid<float> nextPressure;
    BlockGrid<float> nextAirHeat;
    BlockGrid<float> velocityYBeforeLift;
};
