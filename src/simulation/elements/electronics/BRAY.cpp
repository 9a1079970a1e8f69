/*
 * Draws the points left by rays, with an opacity taken from `life` so that they fade as it counts
 * down.
 */
#include "simulation/Spectrum.h"
#include "simulation/elements/electronics/Electronics.h"

#include <algorithm>

Element_BRAY::Element_BRAY() : Element(FixedSolid(SC_ELEC)) {
    Identifier = "DEFAULT_PT_BRAY";
    Name = "BRAY";
    Description = "Ray Point. Rays create points when they collide.";
    Colour = 0xFFFFFF;
    MenuVisible = 0;
    Properties |= PROP_LIFE_DEC | PROP_LIFE_KILL;
    Graphics = &GraphicsFunc;
}

LookHolds Element_BRAY::GraphicsFunc(const GraphicsContext& self, Look& look) {
    const Particle& point = self.part;
    const auto fade = [](long long alpha) { return SaturateToInt(std::min(alpha, 255LL)); };
    if (IsOneOf(point.tmp, Brief, Lasting)) {
        if (point.ctype)
            look.colour = SpectrumColour(point.ctype);
        // A lasting point starts at 1020 / 4 = 255, fully opaque; a brief one is opaque from
        // `life` 37 up, as 37 * 7 = 259 is capped at 255. The products are `long long` so that a
        // huge `life` cannot overflow.
        look.colour.A = fade(point.tmp == Brief ? point.life * 7LL : point.life / 4);
    } else if (point.tmp == Erasing) {
        look.colour = {255, 150, 50, fade(point.life * 100LL)};
    }
    look.pixelMode = (look.pixelMode & ~PMODE) | PMODE_BLEND | PMODE_GLOW;
    return LookHolds::ForParticle;
}
