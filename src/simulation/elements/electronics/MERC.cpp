/*
 * Keeps each particle's volume in `tmp`, fits it to the capacity at the current temperature, then
 * evens it out with others nearby.
 */
#include "simulation/elements/common/Capacity.h"
#include "simulation/elements/common/Sharing.h"
#include "simulation/elements/electronics/Electronics.h"

Element_MERC::Element_MERC() : Element(Liquid(SC_ELEC)) {
    Identifier = "DEFAULT_PT_MERC";
    Name = "MERC";
    Description = "Mercury. Volume changes with temperature, Conductive.";
    Colour = 0x736B6D;
    Properties |= PROP_CONDUCTS | PROP_NEUTABSORB | PROP_LIFE_DEC;
    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.8f;
    Gravity = 0.3f;
    Weight = 91;
    HeatConduct = 251;
    Update = &UpdateFunc;
}

int Element_MERC::UpdateFunc(UpdateContext& self) {
    constexpr ElasticLiquid Mercury{
        .type = PT_MERC, .held = &Particle::tmp, .spillsDecoration = true};
    constexpr int SharingTries = 4;
    FitToCapacity(self, Mercury, CapacityAt(self.part.temp));
    // Each try draws one random cell, and most may miss. A hit with 10 here and 4 there moves 3,
    // leaving 7 and 7.
    for (int attempt = 0; attempt < SharingTries; ++attempt)
        ShareWithRandomNeighbour(self, PT_MERC, Mercury.held);
    return 0;
}
