/*
 * Burns coal slowly once lit, crushes it into PT_BCOL under pressure and colours it by heat.
 * UpdateFunc records the peak heat in `tmp2`, which GraphicsFunc turns into an ash grey that stays
 * after cooling.
 */
#include "simulation/elements/solids/Solids.h"

#include "simulation/elements/common/Breaking.h"
#include "simulation/elements/common/Burning.h"
#include "simulation/elements/common/Scatter.h"
#include "simulation/elements/common/Shading.h"

#include <algorithm>
#include <cmath>

Element_COAL::Element_COAL() : Element(FixedSolid()) {
    Identifier = "DEFAULT_PT_COAL";
    Name = "COAL";
    Description = "Coal, Burns very slowly. Gets red when hot.";
    Colour = 0x222222;
    Hardness = 20;
    HeatConduct = 200;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

// `life` counts down once a flame has lit it, and `tmp2` is the greatest heat so far.
int Element_COAL::UpdateFunc(UpdateContext& self) {
    // Coal that is not burning must hold a `life` above CoalLit, since 0 means burnt out.
    if (self.part.life <= 0) {
        self.Replace(self, PT_FIRE);
        return 1;
    }
    if (self.part.life <= CoalLit) {
        --self.part.life;
        CreateNearby(self, PT_FIRE);
    }
    // The type test keeps another element that runs this function from crumbling into PT_BCOL.
    if (self.part.type == PT_COAL && CrumblesUnder(self, 4.3f)) {
        self.Replace(self, PT_BCOL);
        return 1;
    }
    RememberHeat(self.part.tmp2, self.part.temp);
    return 0;
}

LookHolds Element_COAL::GraphicsFunc(const GraphicsContext& self, Look& look) {
    const float ash = Rounded(Rounded(float(self.part.tmp2) - RoomTemperature) * 0.33333334f);
    // A peak 300 degrees above room temperature adds 100 to the base red of 34, giving 134. The
    // cap is 170, and the green channel is the floor for cold coal.
    const int grey =
        std::max(std::min(ToInt(Rounded(ash + float(look.colour.R))), 170), look.colour.G);
    look.colour = {grey, grey, grey};

    constexpr float GlowsAbove = 395.15f;
    if (self.part.temp > GlowsAbove) {
        const float angle = float(UpTo(200, self.part.temp - GlowsAbove)) * 0.006283f;
        const auto glow = [&](float gain, float at) {
            return ToInt(Rounded(float(grey) + gain * std::sin(at)));
        };
        look.colour = {glow(226, angle), glow(34, 4.55f * angle + 3.14f),
                       glow(64, 2.22f * angle + 3.14f)};
    }
    return LookHolds::ForParticle;
}
