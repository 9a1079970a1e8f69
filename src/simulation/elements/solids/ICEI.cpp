/*
 * Lets salt thaw ice and lets PT_FRZZ turn it into ice that cools itself. A `ctype` of PT_FRZW
 * marks the second kind.
 */
#include "simulation/elements/solids/Solids.h"

Element_ICEI::Element_ICEI() : Element(FixedSolid()) {
    Identifier = "DEFAULT_PT_ICEI";
    Name = "ICE";
    Description = "Crushes under pressure. Cools down air.";
    Colour = 0xA0C0FF;
    Properties |= PROP_NEUTPASS | PROP_LIFE_DEC;
    HotAir = -0.0003f;
    Hardness = 20;
    Temperature = 245.15f;
    HeatConduct = 46;
    HighPressure = 0.8f;
    HighPressureTransition = PT_SNOW;
    HighTemperature = 252.05f;
    HighTemperatureTransition = SpecialTransition;
    Update = &UpdateFunc;
}

void Element_ICEI::KeepFreezing(Particle& part) {
    if (part.ctype == PT_FRZW)
        part.temp = ClampTemperature(part.temp - 1);
}

int Element_ICEI::UpdateFunc(UpdateContext& self) {
    KeepFreezing(self.part);
    self.AnyNeighbour<1>([&](Neighbour other) {
        if (other.type == PT_FRZZ) {
            // Needs no draw, and takes effect from the next update, because KeepFreezing has
            // already run in this one.
            self.part.ctype = PT_FRZW;
            if (rng::OneIn(200))
                self.sim.PartChangeType(other, PT_ICEI);
        }
        // Salt works only above the low transition temperature of PT_SLTW, as colder salt water
        // would be due to freeze again.
        const bool thaws = IsOneOf(other.type, PT_SALT, PT_SLTW) &&
                           self.part.temp > self.sim.elements[PT_SLTW].LowTemperature &&
                           rng::OneIn(200);
        if (thaws) {
            self.Become(PT_SLTW);
            self.sim.PartChangeType(other, PT_SLTW);
        }
        // Ends the search once this particle is no longer ice.
        return thaws;
    });
    return 0;
}
