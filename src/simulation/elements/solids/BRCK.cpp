#include "simulation/elements/solids/Solids.h"

Element_BRCK::Element_BRCK() : Element(FixedSolid()) {
    Identifier = "DEFAULT_PT_BRCK";
    Name = "BRCK";
    Description = "Brick, breakable building material.";
    Colour = 0x808080;
    Properties |= PROP_HOT_GLOW;
    HighPressure = 8.8f;
    HighPressureTransition = PT_STNE;
    HighTemperature = 1223.0f;
    HighTemperatureTransition = PT_LAVA;
    Graphics = &GraphicsFunc;
}

// A powered pipe sets `tmp` in the bricks of its casing while it is switched on.
LookHolds Element_BRCK::GraphicsFunc(const GraphicsContext& self, Look& look) {
    if (self.part.tmp == 1) {
        look.colour.B += 100;
        look.fire = look.colour.WithAlpha(40);
        look.pixelMode |= FIRE_ADD;
    }
    return LookHolds::ForParticle;
}
