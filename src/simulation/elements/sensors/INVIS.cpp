/*
 * Stores in `tmp`, once per update, whether the wall is open at the current pressure, and draws
 * the wall from that flag.
 */
#include "simulation/MoveRules.h"
#include "simulation/elements/sensors/Sensors.h"

#include <cmath>

Element_INVIS::Element_INVIS() : Element(FixedSolid(SC_SENSOR)) {
    Identifier = "DEFAULT_PT_INVIS";
    Name = "INVS";
    Description = "Invisible to particles while under pressure.";
    Colour = 0x00CCCC;
    Properties |= PROP_NEUTPASS;
    Hardness = 15;
    HeatConduct = 164;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_INVIS::UpdateFunc(UpdateContext& self) {
    // NaN is tested separately, so it opens the wall whatever OpensInvisibleWall answers for it.
    self.part.tmp = OpensInvisibleWall(self.Pressure()) || std::isnan(self.Pressure());
    return 0;
}

LookHolds Element_INVIS::GraphicsFunc(const GraphicsContext& self, Look& look) {
    if (self.part.tmp) {
        look.pixelMode = PMODE_BLEND;
        look.colour = {15, 0, 150, 100};
    }
    return LookHolds::ForParticle;
}
