/*
 * Multiplies the speed of loose particles at its four sides by a factor taken from `life`.
 * ScaleSpeedsBeside also serves PT_DCEL, and the mark it leaves in `tmp` makes GraphicsFunc glow.
 */
#include "simulation/elements/force/Force.h"

#include <algorithm>

Element_ACEL::Element_ACEL() : Element(FixedSolid(SC_FORCE)) {
    Identifier = "DEFAULT_PT_ACEL";
    Name = "ACEL";
    Description = "Accelerator, speeds up nearby elements.";
    Colour = 0x0099CC;
    State = ST_NONE;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

void Element_ACEL::ScaleSpeedsBeside(const UpdateContext& self, float factor) {
    self.part.tmp = 0;
    for (const auto [dx, dy] : Sides) {
        const auto other = self.NeighbourAt<Layer::OrdinaryFirst>(dx, dy);
        if (other && self.sim.elements[other->type].Has(LooseMatter)) {
            other->part.vx *= factor;
            other->part.vy *= factor;
            self.part.tmp = 1;
        }
    }
}

int Element_ACEL::UpdateFunc(UpdateContext& self) {
    const int percent = self.part.life;
    // Life 0 stands for the default of 1.1. Otherwise 50 gives 1.5, 1000 or more gives 11, and a
    // negative life gives 1, which changes nothing.
    ScaleSpeedsBeside(self, percent ? 1 + 0.01f * std::clamp(percent, 0, 1000) : 1.1f);
    return 0;
}

LookHolds Element_ACEL::GraphicsFunc(const GraphicsContext& self, Look& look) {
    if (self.part.tmp)
        look.pixelMode |= PMODE_GLOW;
    return LookHolds::ForParticle;
}
