/*
 * Sets up a fixed solid that takes mass away from the gravity map, the reverse of an attracting
 * body.
 */
#include "simulation/elements/special/Special.h"

Element_NWHL::Element_NWHL() : Element(FixedSolid(SC_SPECIAL)) {
    Identifier = "DEFAULT_PT_NWHL";
    Name = "WHOL";
    Description =
        "White hole, pushes away other particles with gravity. (Requires Newtonian gravity)";
    Colour = 0xFFFFFF;
    Hardness = 0;
    HeatConduct = 186;
    Update = &UpdateFunc;
}

int Element_NWHL::UpdateFunc(UpdateContext& self) {
    // Subtracted, not assigned, so holes that share a cell add up.
    self.sim.gravity.massMap.AtCell(self.x, self.y) -= 0.1f;
    return 0;
}
