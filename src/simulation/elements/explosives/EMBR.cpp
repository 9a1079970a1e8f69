/*
 * Runs the sparks of explosions, which die as soon as they touch matter. Their look depends on
 * three fields: `ctype` may hold a colour, `tmp` chooses the style, and `life` sets the brightness
 * of all but a flash.
 */
#include "simulation/elements/explosives/Explosives.h"

#include <algorithm>

namespace {

/// Lifts a dark colour until it can be seen.
Rgba VisibleSparkColour(Rgba colour) {
    constexpr int Dimmest = 60;
    const int brightest = std::max({colour.R, colour.G, colour.B});
    if (brightest >= Dimmest)
        return colour;
    // Black would divide by zero here; GraphicsFunc calls this only for a colour with some bit
    // set. A colour of (30, 15, 0) has a gain of 2 and becomes (60, 30, 0).
    const double gain = Rounded(double(Dimmest) / brightest);
    const auto lifted = [gain](int channel) { return ToInt(Rounded(channel * gain)); };
    return {lifted(colour.R), lifted(colour.G), lifted(colour.B)};
}

Rgba DecoratedSparkColour(Rgba colour, Rgba decoration) {
    const auto mix = [alpha = decoration.A](int under, int over) {
        // The shift divides by 256, not 255, so 255 over 255 comes out as 254 at any alpha.
        return (under * (255 - alpha) + over * alpha) >> 8;
    };
    return {mix(colour.R, decoration.R), mix(colour.G, decoration.G), mix(colour.B, decoration.B)};
}

} // namespace

Element_EMBR::Element_EMBR() : Element(LightRiduva(SC_EXPLOSIVE)) {
    Identifier = "DEFAULT_PT_EMBR";
    Name = "EMBR";
    Description = "Sparks. Formed by explosions.";
    Colour = 0xFFF288;
    MenuVisible = 0;
    State = ST_NONE;
    Properties |= PROP_LIFE_DEC | PROP_LIFE_KILL | PROP_SPARKSETTLE;
    Advection = 0.4f;
    AirDrag = 0.001f;
    AirLoss = 0.99f;
    Loss = 0.9f;
    Gravity = 0.07f;
    Hardness = 20;
    Weight = 30;
    Temperature = 773.15f;
    HeatConduct = 29;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_EMBR::UpdateFunc(UpdateContext& self) {
    const bool hitMatter = self.AnyNeighbour<1>([&](Neighbour other) {
        const Element& element = self.sim.elements[other.type];
        // Elements marked PROP_SPARKSETTLE, embers and bombs among them, do not stop a spark.
        return element.Has(TYPE_PART | TYPE_LIQUID | TYPE_SOLID) && !element.Has(PROP_SPARKSETTLE);
    });
    return hitMatter ? self.Die() : 0;
}

LookHolds Element_EMBR::GraphicsFunc(const GraphicsContext& self, Look& look) {
    const Particle& ember = self.part;
    if (ember.ctype & 0xFFFFFF)
        look.colour = VisibleSparkColour(Rgba::FromPixel(ember.ctype));
    else if (ember.tmp != PlainSpark)
        look.colour = White;
    if (self.decorationsEnabled && ember.dcolour)
        look.colour = DecoratedSparkColour(look.colour, Rgba::FromArgb(ember.dcolour));
    look.fire = look.colour.WithAlpha(0);

    // Widened so that four times a large life cannot overflow. A life of 30 gives 120: a
    // firework's fire alpha is then 60 and its colour alpha 180.
    const long long brightness = 4LL * ember.life;
    switch (ember.tmp) {
    case FireworkSpark:
        look.pixelMode = FIRE_ADD | PMODE_BLEND | PMODE_GLOW;
        look.fire.A = SaturateToInt(brightness - 60);
        look.colour.A = SaturateToInt(brightness + 60);
        break;
    case Flash:
        look.pixelMode = FIRE_ADD | PMODE_FLAT;
        look.fire.A = 255;
        break;
    default:
        look.pixelMode = PMODE_ADD | PMODE_SPARK;
        look.colour.A = std::min(255, SaturateToInt(brightness));
    }
    return LookHolds::ForParticle;
}
