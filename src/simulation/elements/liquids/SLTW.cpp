/*
 * Sets up salt water and its reactions to what it touches, borrowing the fire and rubidium rules
 * from Element_WATR. Only dousing a fire can cost the particle its life.
 */
#include "simulation/elements/liquids/Liquids.h"

Element_SLTW::Element_SLTW() : Element(Liquid()) {
    Identifier = "DEFAULT_PT_SLTW";
    Name = "SLTW";
    Description = "Saltwater, conducts electricity, difficult to freeze.";
    Colour = 0x4050F0;
    Properties |= PROP_CONDUCTS | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
    Weight = 35;
    HeatConduct = 75;
    // 21.1 degrees below the freezing point that WATR uses.
    LowTemperature = 252.05f;
    LowTemperatureTransition = PT_ICEI;
    HighTemperature = 383.0f;
    HighTemperatureTransition = SpecialTransition;
    Update = &UpdateFunc;
}

int Element_SLTW::UpdateFunc(UpdateContext& self) {
    const bool boiledAway = self.AnyNeighbour<1>([&](Neighbour other) {
        switch (other.type) {
        case PT_FIRE: return Element_WATR::Douse(self, other);
        case PT_PLNT:
            if (rng::OneIn(40))
                self.sim.PartKill(other.index);
            break;
        case PT_SALT:
            // Rolled for each touching grain in each frame, so salt dissolves far more slowly here
            // than in WATR.
            if (rng::OneIn(2000))
                self.sim.PartChangeType(other, PT_SLTW);
            break;
        case PT_RBDM:
        case PT_LRBD:
            if (Element_WATR::IsWarmForRubidium(self))
                Element_WATR::ReactWithRubidium(self);
            break;
        }
        return false;
    });
    // Dying waits until the scan is over, because the callback still works on this particle.
    return boiledAway ? self.Die() : 0;
}
