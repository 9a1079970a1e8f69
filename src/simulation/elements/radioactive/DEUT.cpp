/*
 * Simulates a liquid in which one particle can stand for many, with the amount kept in `life`.
 * Each frame the capacity is worked out from temperature and gravity, the particle is fitted to
 * it, and then it shares with neighbours of its own type. Drawing brightens with the amount.
 */
#include "simulation/elements/radioactive/Radioactive.h"

#include "simulation/elements/common/Capacity.h"
#include "simulation/elements/common/Sharing.h"

#include <cmath>

namespace {

/// From 1 without Newtonian gravity towards 5 in a strong field.
float CompressionByGravity(const UpdateContext& self) {
    const NewtonianGravity& gravity = self.sim.gravity;
    const float pull = Rounded(std::abs(gravity.gravityX.AtCell(self.x, self.y)) +
                               std::abs(gravity.gravityY.AtCell(self.x, self.y)));
    // No pull gives 5 - 8 / 2 = 1, a pull of 2 gives 3, and larger pulls approach 5 without
    // limitless growth.
    return Rounded(5 - Rounded(8 / Rounded(pull + 2)));
}

} // namespace

Element_DEUT::Element_DEUT() : Element(Liquid(SC_NUCLEAR)) {
    Identifier = "DEFAULT_PT_DEUT";
    Name = "DEUT";
    Description = "Deuterium oxide. Volume changes with temp, radioactive with neutrons.";
    Colour = 0x00153F;
    Properties |= PROP_NEUTPASS;
    Weight = 31;
    Temperature = 293.15f;
    HeatConduct = 251;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_DEUT::UpdateFunc(UpdateContext& self) {
    // Gravity multiplies what the temperature allows, so strong fields pack up to five times as
    // much into a particle.
    const float capacity = Rounded(CompressionByGravity(self) * float(CapacityAt(self.part.temp)));
    FitToCapacity(self, {PT_DEUT, &Particle::life, false}, ToInt(capacity));
    // Four random picks per frame even out the amounts gradually, without a scan of all
    // neighbours.
    for (int tries = 4; tries > 0; --tries)
        ShareWithRandomNeighbour(self, PT_DEUT, &Particle::life);
    return 0;
}

LookHolds Element_DEUT::GraphicsFunc(const GraphicsContext& self, Look& look) {
    constexpr int GlowsFrom = 700;
    // Widened so that tripling a huge amount cannot overflow before it is saturated.
    const long long amount = self.part.life;
    look.colour.R = SaturateToInt(look.colour.R + amount);
    // Blue grows fastest: an amount of 10 adds 10 to red, 20 to green and 30 to blue.
    look.colour.G = SaturateToInt(look.colour.G + 2 * amount);
    look.colour.B = SaturateToInt(look.colour.B + 3 * amount);
    if (amount < GlowsFrom) {
        look.pixelMode |= PMODE_BLUR;
    } else {
        look.fire = look.colour.WithAlpha(60);
        look.pixelMode |= PMODE_GLOW | FIRE_ADD;
    }
    return LookHolds::ForParticle;
}
