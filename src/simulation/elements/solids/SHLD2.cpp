/*
 * Runs the second shield level, which fills empty cells beside it while its `life` lasts, grows
 * around sparks once it has run out, and can rise to the third level through a spark or a
 * neighbour of the fourth.
 */
#include "simulation/elements/solids/Solids.h"

Element_SHLD2::Element_SHLD2() : Element(Element_SHLD1::Shield(15.0f)) {
    Identifier = "DEFAULT_PT_SHLD2";
    Name = "SHD2";
    Description = "Shield lvl 2.";
    Colour = 0x777777;
    Update = &UpdateFunc;
}

int Element_SHLD2::UpdateFunc(UpdateContext& self) {
    self.ForEachOffset<1>([&](int dx, int dy) {
        const auto other = self.NeighbourAt(dx, dy);
        if (!other) {
            // A fresh promotion sets `life` to 7, which opens this spell of growth.
            if (self.part.life > 0)
                self.CreateAt(dx, dy, PT_SHLD1);
        } else if (other->type == PT_SPRK && self.part.life == 0) {
            if (rng::OneIn(8))
                Element_SHLD1::Promote(self.sim, self, PT_SHLD3);
            Element_SHLD1::Enclose(self, *other, Element_SHLD1::CoolDown);
        } else if (other->type == PT_SHLD4 && rng::Below(5) < 2) {
            Element_SHLD1::Promote(self.sim, self, PT_SHLD3);
        }
    });
    return 0;
}
