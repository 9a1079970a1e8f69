#include "simulation/elements/special/Special.h"

Element_NBHL::Element_NBHL() : Element(FixedSolid(SC_SPECIAL)) {
    Identifier = "DEFAULT_PT_NBHL";
    Name = "BHOL";
    Description = "Black hole, sucks in particles using gravity. (Requires Newtonian gravity)";
    Colour = 0x202020;
    Hardness = 0;
    HeatConduct = 186;
    Update = &UpdateFunc;
}

int Element_NBHL::UpdateFunc(UpdateContext& self) {
    // A hole that an overcrowded cell collapsed into has its extra mass in `tmp`.
    self.sim.gravity.massMap.AtCell(self.x, self.y) +=
        ClampFloat(self.part.tmp * 0.001f, 0.1f, 51.2f);
    return 0;
}
