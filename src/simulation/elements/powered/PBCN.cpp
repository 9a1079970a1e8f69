/*
 * Combines a powered clone with a breakable solid. Each frame it first checks for breaking, then
 * lets PCLN's LearnAndClone do the cloning with the power state from PushPower. On the frame its
 * countdown ends, it dies without cloning.
 */
#include "simulation/elements/common/Cloning.h"
#include "simulation/elements/common/Power.h"
#include "simulation/elements/powered/Powered.h"

Element_PBCN::Element_PBCN() : Element(FixedSolid(SC_POWERED)) {
    Identifier = "DEFAULT_PT_PBCN";
    Name = "PBCN";
    Description = "Powered breakable clone.";
    Colour = 0x3B1D0A;
    State = ST_NONE;
    Properties |= PROP_NOCTYPEDRAW;
    AirLoss = 0.97f;
    Loss = 0.5f;
    Hardness = 12;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_PBCN::UpdateFunc(UpdateContext& self) {
    // Zero means that no countdown is running, so reaching zero must kill at once or the particle
    // would count as whole again.
    int& framesLeft = self.part.tmp2;
    BreakLooseUnderPressure(self, framesLeft);
    if (framesLeft != 0) {
        framesLeft = SaturateToInt(framesLeft - 1LL);
        if (framesLeft == 0)
            return self.Die();
    }
    Element_PCLN::LearnAndClone(self, PushPower(self, PT_PBCN));
    return 0;
}

LookHolds Element_PBCN::GraphicsFunc(const GraphicsContext& self, Look& look) {
    look.colour.R += 10 * PowerBrightness(self.part.life);
    look.colour.G += 5 * PowerBrightness(self.part.life);
    return LookHolds::ForParticle;
}
