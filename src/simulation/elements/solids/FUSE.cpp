/*
 * Burns a fuse in stages held in `life`: idle above Lit, counting down from there once lit, and
 * turned into plasma at 0. Smoulder and BurnOut also serve FSEP, which passes its own odds.
 */
#include "simulation/elements/solids/Solids.h"

#include "simulation/elements/common/Breaking.h"
#include "simulation/elements/common/Scatter.h"

namespace {

constexpr int FusePlasmaLife = 50;

} // namespace

Element_FUSE::Element_FUSE() : Element(FixedSolid()) {
    Identifier = "DEFAULT_PT_FUSE";
    Name = "FUSE";
    Description = "Burns slowly. Ignites at somewhat high temperatures or with electricity.";
    Colour = 0x0A5706;
    Hardness = 20;
    HeatConduct = 200;
    Update = &UpdateFunc;
}

void Element_FUSE::Smoulder(const UpdateContext& self, int plasmaOdds) {
    --self.part.life;
    // A lost draw and a failed creation both give null, so `life` is set only on real plasma.
    if (Particle* plasma = rng::OneIn(plasmaOdds) ? CreateNearby(self, PT_PLSM) : nullptr)
        plasma->life = FusePlasmaLife;
}

int Element_FUSE::BurnOut(const UpdateContext& self) {
    if (self.Replace(self, PT_PLSM))
        self.part.life = FusePlasmaLife;
    return 1;
}

int Element_FUSE::UpdateFunc(UpdateContext& self) {
    if (self.part.life <= 0)
        return BurnOut(self);
    if (self.part.life <= Lit)
        Smoulder(self, 100);
    if (CrumblesUnder(self, 2.7f)) {
        self.Replace(self, PT_FSEP);
        return 1;
    }
    const bool isHot = double(self.part.temp) >= 973.15;
    self.ForEachNeighbour<2, Layer::Ordinary, Centre::Included>([&](Neighbour other) {
        // A nearby spark sets `life` to Lit without asking CanCatch, while heat must pass both
        // CanCatch and a 1 in 20 draw.
        if (other.type == PT_SPRK || (isHot && CanCatch(self.part) && rng::OneIn(20)))
            self.part.life = Lit;
    });
    return 0;
}
