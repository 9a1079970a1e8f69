/*
 * Chars and frosts the look of wood. The update keeps the greatest heat above 450 K in `tmp`, and
 * drawing uses that record, so scorched wood stays dark after it cools.
 */
#include "simulation/elements/solids/Solids.h"

#include "simulation/elements/common/Shading.h"

#include <algorithm>

Element_WOOD::Element_WOOD() : Element(FixedSolid()) {
    Identifier = "DEFAULT_PT_WOOD";
    Name = "WOOD";
    Description = "Wood, flammable.";
    Colour = 0xC0A040;
    Properties |= PROP_NEUTPENETRATE;
    Flammable = 20;
    Hardness = 15;
    HeatConduct = 164;
    HighTemperature = 873.0f;
    HighTemperatureTransition = PT_FIRE;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_WOOD::UpdateFunc(UpdateContext& self) {
    if (self.part.temp > 450.0f)
        RememberHeat(self.part.tmp, self.part.temp);
    return 0;
}

LookHolds Element_WOOD::GraphicsFunc(const GraphicsContext& self, Look& look) {
    const float hottest = std::max(self.part.temp, float(self.part.tmp));
    // At 700 K red loses 100, green 75 and blue 15. Frost shows only below 273 K and without a
    // heat record; from 273 to 400 K the colour is unchanged.
    if (const float heat = hottest - 400; heat > 0)
        Tint(look, -UpTo(172, heat * 0.33333334f), -UpTo(140, heat * 0.25f),
             -UpTo(44, heat * 0.05f));
    else if (const float frost = 273 - hottest; frost > 0)
        Tint(look, -UpTo(40, frost * 0.2f), UpTo(40, frost * 0.25f), UpTo(150, frost * 2 / 3));
    return LookHolds::ForParticle;
}
