#include "simulation/elements/liquids/Liquids.h"

Element_WATR::Element_WATR() : Element(Liquid()) {
    Identifier = "DEFAULT_PT_WATR";
    Name = "WATR";
    Description = "Conducts electricity, freezes, and extinguishes fires.";
    Colour = 0x2030D0;
    Properties |= PROP_CONDUCTS | PROP_NEUTPASS | PROP_LIFE_DEC;
    Temperature = 293.15f;
    LowTemperature = 273.15f;
    LowTemperatureTransition = PT_ICEI;
    HighTemperature = 373.0f;
    HighTemperatureTransition = PT_WTRV;
    Update = &UpdateFunc;
}

void Element_WATR::ReactWithRubidium(UpdateContext& self) {
    if (rng::OneIn(100) && self.Become(PT_FIRE)) {
        self.part.life = 4;
        self.part.ctype = PT_WATR;
    }
}

int Element_WATR::UpdateFunc(UpdateContext& self) {
    const bool boiledAway = self.AnyNeighbour<1>([&](Neighbour other) {
        switch (other.type) {
        case PT_SALT:
            if (rng::OneIn(50)) {
                self.Become(PT_SLTW);
                if (rng::OneIn(3))
                    self.sim.PartChangeType(other, PT_SLTW);
            }
            break;
        case PT_RBDM:
        case PT_LRBD:
            if (self.sim.legacyHeat || self.part.temp > RubidiumReactsAbove)
                ReactWithRubidium(self);
            break;
        case PT_FIRE:
            if (other.part.ctype == PT_WATR)
                break;
            self.sim.PartKill(other.index);
            return rng::OneIn(30);
        case PT_SLTW:
            if (rng::OneIn(2000))
                self.Become(PT_SLTW);
            break;
        }
        return false;
    });
    return boiledAway ? self.Die() : 0;
}
