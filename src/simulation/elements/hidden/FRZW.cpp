/*
 * Sets up a cold liquid that spreads by turning neighbouring water into itself, and that freezes
 * at random into ice which keeps FRZW in its `ctype`.
 */
#include "simulation/elements/hidden/Hidden.h"

Element_FRZW::Element_FRZW() : Element(Liquid(SC_QUORVEL2)) {
    Identifier = "DEFAULT_PT_FRZW";
    Name = "FRZW";
    Description = "Freeze water. Hybrid liquid formed when Freeze riduva melts.";
    Colour = 0x1020C0;
    Properties = TYPE_PART;
    Temperature = 120.0f;
    HighTemperature = 53.0f;
    HighTemperatureTransition = PT_ICEI;
    Update = &UpdateFunc;
}

int Element_FRZW::UpdateFunc(UpdateContext& self) {
    self.ForEachNeighbour<1>([&](Neighbour other) {
        if (other.type == PT_WATR && rng::OneIn(14))
            self.sim.PartChangeType(other, PT_FRZW);
    });

    Particle& part = self.part;
    // At `life` 0 either draw can freeze it; at 60 only the second can, at 40 in 50000; from 100
    // up neither can.
    const bool freezes =
        (part.life == 0 && rng::OneIn(192)) || rng::Below(50000) < 100LL - part.life;
    if (freezes && self.Become(PT_ICEI)) {
        part.ctype = PT_FRZW;
        part.temp = ClampTemperature(part.temp - 200.0f);
    }
    return 0;
}
