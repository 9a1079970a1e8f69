/*
 * Sets up a powered solid whose update only refreshes its charge through PullPower; that charge,
 * in `life`, is what makes its red brighter when drawn.
 */
#include "simulation/elements/common/Power.h"
#include "simulation/elements/powered/Powered.h"

Element_PVOD::Element_PVOD() : Element(FixedSolid(SC_POWERED)) {
    Identifier = "DEFAULT_PT_PVOD";
    Name = "PVOD";
    Description = "Powered VOID. When activated, destroys entering particles.";
    Colour = 0x792020;
    State = ST_NONE;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_PVOD::UpdateFunc(UpdateContext& self) {
    PullPower(self, PT_PVOD);
    return 0;
}

LookHolds Element_PVOD::GraphicsFunc(const GraphicsContext& self, Look& look) {
    look.colour.R += 16 * PowerBrightness(self.part.life);
    return LookHolds::ForParticle;
}
