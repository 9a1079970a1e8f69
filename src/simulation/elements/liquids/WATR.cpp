/*
 * Sets up water and its reactions with fire, salt, rubidium and salt water. The reactions are
 * separate functions because SLTW calls some of them as well. Rubidium fire is tagged in `ctype`
 * by ReactWithRubidium, and Douse reads that tag, so the two must agree on it.
 */
#include "simulation/elements/liquids/Liquids.h"

#include "simulation/elements/common/Burning.h"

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

void Element_WATR::ReactWithRubidium(const UpdateContext& self, int odds) {
    // Marks the flame as born from water, so that Douse leaves it burning. The mark is set only if
    // the flash really happened.
    if (rng::OneIn(odds) && FlashIntoFire(self.sim, self))
        self.part.ctype = PT_WATR;
}

// Water turns salty in 1 of 50 contacts, and in a third of those the grain dissolves too, so a
// grain is used up in about 1 of 150.
void Element_WATR::DissolveSalt(const UpdateContext& self, const Neighbour& salt) {
    if (!rng::OneIn(50))
        return;
    self.Become(PT_SLTW);
    if (rng::OneIn(3))
        self.sim.PartChangeType(salt, PT_SLTW);
}

// Puts out the flame and returns whether the water boils away in doing so. The caller must do the
// killing.
bool Element_WATR::Douse(const UpdateContext& self, const Neighbour& flame, int odds) {
    if (flame.part.ctype == PT_WATR)
        return false;
    self.sim.PartKill(flame.index);
    return rng::OneIn(odds);
}

int Element_WATR::UpdateFunc(UpdateContext& self) {
    const bool boiledAway = self.AnyNeighbour<1>([&](Neighbour other) {
        switch (other.type) {
        case PT_FIRE: return Douse(self, other);
        case PT_SALT: DissolveSalt(self, other); break;
        case PT_RBDM:
        case PT_LRBD:
            if (IsWarmForRubidium(self))
                ReactWithRubidium(self);
            break;
        case PT_SLTW:
            if (rng::OneIn(2000))
                self.Become(PT_SLTW);
            break;
        }
        return false;
    });
    return boiledAway ? self.Die() : 0;
}
