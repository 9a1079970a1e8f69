/*
 * Burns in stages held in `life`: idle above Lit, smouldering from Lit down to 1, and replaced by
 * plasma at 0 or below.
 */
#include "simulation/elements/riduvas/Riduvas.h"

#include "simulation/elements/solids/Solids.h"

Element_FSEP::Element_FSEP() : Element(LightRiduva()) {
    Identifier = "DEFAULT_PT_FSEP";
    Name = "FSEP";
    Description = "Fuse Riduva. Burns slowly like FUSE.";
    Colour = 0x63AD5F;
    Weight = 70;
    Update = &UpdateFunc;
}

int Element_FSEP::UpdateFunc(UpdateContext& self) {
    constexpr int Lit = Element_FUSE::Lit;
    if (self.part.life <= 0)
        return Element_FUSE::BurnOut(self);
    if (self.part.life <= Lit) {
        Element_FUSE::Smoulder(self, 10);
        return 0;
    }
    const bool isHot = double(self.part.temp) >= 673.15;
    // The centre cell is visited too, so a hot particle gets a draw even with nothing around it.
    self.ForEachNeighbour<2, Layer::Ordinary, Centre::Included>([&](Neighbour other) {
        // A spark must also pass CanCatch and the draw, whereas FUSE lights from one at once.
        if ((isHot || other.type == PT_SPRK) && Element_FUSE::CanCatch(self.part) && rng::OneIn(15))
            self.part.life = Lit;
    });
    return 0;
}
