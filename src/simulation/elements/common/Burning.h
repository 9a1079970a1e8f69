// How things catch fire, and how flames look.
#pragma once

#include "simulation/elements/Kit.h"

// The bits of a flame's `tmp`. One that has burnt both gases ends as water.
inline constexpr int BurnsHydrogen = 1;
inline constexpr int BurnsOxygen = 2;
inline constexpr int MadeByFusion = 4; ///< plasma that lights neither gas

/// Gives a neighbour its chance of catching fire, which grows with the pressure on it. Only
/// explosives burn without an empty cell beside the source of heat.
void TryToSetAlight(const UpdateContext& self, const Neighbour& fuel);

/// Turns a particle into a flame of a few frames, and tells whether it is still there.
inline bool FlashIntoFire(Simulation& sim, const PlacedParticle& fuel) {
    const bool survived = sim.PartChangeType(fuel, PT_FIRE);
    if (survived)
        fuel.part.life = 4;
    return survived;
}

/// Coal and broken coal burn down from this `life`.
inline constexpr int CoalLit = 99;

/// One above `CoalLit`, coal neither burns nor catches.
inline bool CanCoalCatch(const Particle& coal) {
    return coal.life > CoalLit + 1;
}

/// The colours in a flame's ramp, from burnt out to fresh.
inline constexpr int FlameShades = 200;

/// Draws a flame in the colour that a ramp of `FlameShades` has for the life that is left.
LookHolds ShadeFlame(Look& look, std::span<const Pixel> ramp, int life, int pixelMode);
