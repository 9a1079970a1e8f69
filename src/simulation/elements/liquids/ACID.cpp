/*
 * Sets up acid, whose `life` is its strength. An update lets it corrode, ignite or turn caustic on
 * its neighbours. Acid that is used up dies at once; otherwise it goes on to share its strength
 * twice with random neighbours, and drawing tints it by what is left.
 */
#include "simulation/elements/liquids/Liquids.h"

#include "simulation/elements/common/Burning.h"
#include "simulation/elements/common/Corroding.h"
#include "simulation/elements/common/Shading.h"
#include "simulation/elements/common/Sharing.h"

#include <algorithm>

Element_ACID::Element_ACID() : Element(Liquid()) {
    Identifier = "DEFAULT_PT_ACID";
    Name = "ACID";
    Description = "Dissolves almost everything.";
    Colour = 0xED55FF;
    Properties |= PROP_DEADLY;
    Flammable = 40;
    Hardness = 1;
    Weight = 10;
    HeatConduct = 34;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_ACID::UpdateFunc(UpdateContext& self) {
    const bool spent = self.AnyNeighbour<2>([&](Neighbour other) {
        if (IsOneOf(other.type, PT_ACID, PT_CAUS))
            return false;
        if (IsOneOf(other.type, PT_PLEX, PT_NITR, PT_GUNP, PT_RBDM, PT_LRBD)) {
            FlashIntoFire(self.sim, self);
            FlashIntoFire(self.sim, other);
            // False matters here: true would lead to `Die` being called on the acid that was just
            // set alight.
            return false;
        }
        if (other.type != PT_WTRV)
            return Corrode(self, other);
        if (rng::OneIn(250)) {
            const Survivor caustic(self.Become(PT_CAUS), self.part);
            caustic->life = rng::Between(25, 74);
            self.sim.PartKill(other.index);
        }
        return false;
    });
    if (spent)
        return self.Die();

    for (int trade = 0; trade < 2; ++trade)
        ShareWithRandomNeighbour(self, PT_ACID, &Particle::life);
    return 0;
}

LookHolds Element_ACID::GraphicsFunc(const GraphicsContext& self, Look& look) {
    constexpr int Spent = LastBiteStrength - 1;
    constexpr int Fresh = 75;
    // Each point of `life` above `Spent` adds 3, and points above 75 add nothing. The floor of 1
    // leaves spent acid a faint tint.
    const int strength = std::max((std::clamp(self.part.life, Spent, Fresh) - Spent) * 3, 1);
    Tint(look, 4 * strength, strength, 2 * strength);
    look.pixelMode |= PMODE_BLUR;
    return LookHolds::ForParticle;
}
