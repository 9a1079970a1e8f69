/*
 * Sets up glow, whose update may use it up in a reaction with water, and otherwise stores readings
 * of pressure and motion. Drawing turns those readings into green and blue and reads the
 * temperature directly for red, so it depends on the update having run.
 */
#include "simulation/elements/liquids/Liquids.h"

#include "simulation/elements/common/Shading.h"

#include <cmath>

Element_GLOW::Element_GLOW() : Element(Liquid()) {
    Identifier = "DEFAULT_PT_GLOW";
    Name = "GLOW";
    Description = "Glow, Glows under pressure.";
    Colour = 0x445464;
    Properties |= PROP_LIFE_DEC;
    Advection = 0.3f;
    AirDrag = 0.02f;
    Loss = 0.8f;
    Gravity = 0.15f;
    Hardness = 2;
    Weight = 40;
    Temperature = 315.15f;
    HeatConduct = 44;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

// `ctype` records the pressure and `tmp` the motion, to be shown in green and blue.
int Element_GLOW::UpdateFunc(UpdateContext& self) {
    const bool reacted = self.AnyNeighbour<1>([&](Neighbour other) {
        if (other.type != PT_WATR || !rng::OneIn(400))
            return false;
        // `life` is set only if the water did change, but the glow counts as used up either way.
        if (self.sim.PartChangeType(other, PT_DEUT))
            other.part.life = 10;
        return true;
    });
    if (reacted)
        return self.Die();

    const Air& air = self.sim.air;
    const float wind = air.velocityX.AtCell(self.x, self.y) + air.velocityY.AtCell(self.x, self.y);
    const float motion = self.part.vx + self.part.vy;
    self.part.ctype = ToInt(16 * self.Pressure());
    // Each part is converted by itself and the sum is made in a wider type, so two very large
    // readings saturate instead of overflowing.
    self.part.tmp = SaturateToInt(static_cast<long long>(ToInt(Rounded(std::abs(16 * wind)))) +
                                  ToInt(Rounded(std::abs(64 * motion))));
    return 0;
}

LookHolds Element_GLOW::GraphicsFunc(const GraphicsContext& self, Look& look) {
    const float pressure = float(self.part.ctype);
    const float motion = float(self.part.tmp);
    // The clamp limits the product to 2.56, which keeps the halo faint however high the reading.
    const auto halo = [](float value) { return ToInt(Rounded(ClampFloat(value, 0, 128) * 0.02f)); };
    look.fire = {halo(self.part.temp - 307.13f), halo(pressure), halo(motion), look.fire.A};
    // The base of 64 keeps green and blue lit when the readings are zero; a stored pressure of 100
    // gives a green of 164.
    look.colour = {UpTo(255, self.part.temp - 243.13f), UpTo(255, 64 + pressure),
                   UpTo(255, 64 + motion)};
    look.pixelMode |= FIRE_ADD;
    return LookHolds::ForParticle;
}
