/*
 * Sets up an energy particle that tries to leave smoke beside it on each update.
 */
#include "simulation/elements/hidden/Hidden.h"

Element_MORT::Element_MORT() : Element(EnergyParticle(SC_QUORVEL2)) {
    Identifier = "DEFAULT_PT_MORT";
    Name = "MORT";
    Description = "Steam Train.";
    Colour = 0xE0E0E0;
    Diffusion = 0.01f;
    HotAir = 0.002f;
    Temperature = 299.15f;
    HeatConduct = 60;
    State = ST_NONE;
    Properties = TYPE_PART;
    Update = &UpdateFunc;
}

int Element_MORT::UpdateFunc(UpdateContext& self) {
    // The result is ignored, so a turn on which no smoke can be made simply passes.
    self.CreateAt(0, -1, PT_SMKE);
    return 0;
}
