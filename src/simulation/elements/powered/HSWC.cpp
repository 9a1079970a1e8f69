/*
 * Sets up a heat switch whose update only keeps its power state going through PushPower, ignoring
 * the result, and whose red brightens with the charge in `life`.
 */
#include "simulation/elements/common/Power.h"
#include "simulation/elements/powered/Powered.h"

Element_HSWC::Element_HSWC() : Element(FixedSolid(SC_POWERED)) {
    Identifier = "DEFAULT_PT_HSWC";
    Name = "HSWC";
    Description = "Heat switch. Conducts heat only when activated.";
    Colour = 0x3B0A0A;
    State = ST_NONE;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_HSWC::UpdateFunc(UpdateContext& self) {
    PushPower(self, PT_HSWC);
    return 0;
}

LookHolds Element_HSWC::GraphicsFunc(const GraphicsContext& self, Look& look) {
    look.colour.R += 19 * PowerBrightness(self.part.life);
    return LookHolds::ForParticle;
}
