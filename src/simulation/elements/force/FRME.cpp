/*
 * Defines the frame that pistons move, and shows its state: one with a `tmp` other than 0 is not
 * sticky and gets a tint, while a sticky one keeps the plain colour.
 */
#include "simulation/elements/common/Shading.h"
#include "simulation/elements/force/Force.h"

Element_FRME::Element_FRME() : Element(FixedSolid(SC_FORCE)) {
    Identifier = "DEFAULT_PT_FRME";
    Name = "FRME";
    Description = "Frame, can be used with pistons to push many particles.";
    Colour = 0x999988;
    Properties |= PROP_LIFE_DEC;
    Hardness = 0;
    HeatConduct = 0;
    Graphics = &GraphicsFunc;
}

LookHolds Element_FRME::GraphicsFunc(const GraphicsContext& self, Look& look) {
    if (!IsSticky(self.part))
        Tint(look, 30, 30, 30);
    return LookHolds::ForParticle;
}
