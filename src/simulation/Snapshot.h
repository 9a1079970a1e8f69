#pragma once

#include "simulation/Simulation.h"

#include <vector>

/// An undo step: everything in the field, but no settings and nothing that follows from the rest.
struct Snapshot {
    BlockGrid<float> pressure;
    BlockGrid<float> velocityX;
    BlockGrid<float> velocityY;
    BlockGrid<float> airHeat;

    BlockGrid<float> gravityX;
    BlockGrid<float> gravityY;
    BlockGrid<float> gravityMagnitude;
    BlockGrid<float> gravityMass;

    BlockGrid<std::uint8_t> wallMap;
    BlockGrid<std::uint8_t> elecMap;
    BlockGrid<float> fanVx;
    BlockGrid<float> fanVy;

    std::vector<Particle> particles; ///< the slots up to the last active one
    PortalStore portalParticles;
    std::array<WirelessChannel, ChannelCount> wireless;

    // Signals under way, which only these requests bring to an end.
    int wirelessSettle;
    bool ppipChanged;

    StickmanState stickman1;
    StickmanState stickman2;
    std::array<StickmanState, FighterSlots> fighters;

    std::vector<Sign> signs;
};
