/*
 * Sets up distilled water, which freezes and boils at fixed thresholds. Its update lets salt, salt
 * water and plain water spoil its purity, lets rubidium set it alight, and puts out fire,
 * sometimes at the cost of the water.
 */
#include "simulation/elements/liquids/Liquids.h"

#include "simulation/elements/common/Burning.h"

Element_DSTW::Element_DSTW() : Element(Liquid()) {
    Identifier = "DEFAULT_PT_DSTW";
    Name = "DSTW";
    Description = "Distilled water, does not conduct electricity.";
    Colour = 0x1020C0;
    Properties |= PROP_NEUTPASS;
    Temperature = 293.15f;
    HeatConduct = 23;
    LowTemperature = 273.15f;
    LowTemperatureTransition = PT_ICEI;
    HighTemperature = 373.0f;
    HighTemperatureTransition = PT_WTRV;
    Update = &UpdateFunc;
}

int Element_DSTW::UpdateFunc(UpdateContext& self) {
    // A change of type returns false, so the scan goes on and later neighbours act on the changed
    // particle.
    const bool boiledAway = self.AnyNeighbour<1>([&](Neighbour other) {
        switch (other.type) {
        case PT_SALT: Element_WATR::DissolveSalt(self, other); break;
        case PT_SLTW:
            // The second draw is made only when the first fails, so plain water results slightly
            // less than once in 100.
            if (rng::OneIn(2000))
                self.Become(PT_SLTW);
            else if (rng::OneIn(100))
                self.Become(PT_WATR);
            break;
        case PT_WATR:
            if (rng::OneIn(100))
                self.Become(PT_WATR);
            break;
        case PT_RBDM:
        case PT_LRBD:
            if ((self.sim.legacyHeat || self.part.temp > 12.0f) && rng::OneIn(100))
                FlashIntoFire(self.sim, self);
            break;
        // The flame dies every time; the draw decides only whether the water is used up with it.
        case PT_FIRE: self.sim.PartKill(other.index); return rng::OneIn(30);
        }
        return false;
    });
    return boiledAway ? self.Die() : 0;
}
