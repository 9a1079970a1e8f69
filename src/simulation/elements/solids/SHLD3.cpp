/*
 * Runs the third shield level, which rarely sheds new shield into empty cells, grows around sparks
 * and raises first-level neighbours to the second.
 */
#include "simulation/elements/solids/Solids.h"

Element_SHLD3::Element_SHLD3() : Element(Element_SHLD1::Shield(25.0f)) {
    Identifier = "DEFAULT_PT_SHLD3";
    Name = "SHD3";
    Description = "Shield lvl 3.";
    Colour = 0x444444;
    Update = &UpdateFunc;
}

int Element_SHLD3::UpdateFunc(UpdateContext& self) {
    self.ForEachOffset<1>([&](int dx, int dy) {
        const auto other = self.NeighbourAt(dx, dy);
        if (!other) {
            if (rng::OneIn(2500))
                Element_SHLD1::Shed(self, dx, dy);
        } else if (other->type == PT_SPRK && self.part.life == 0) {
            // A spark promotes in 3 of 500 cases, but the cells around it are filled either way.
            if (rng::Below(500) < 3)
                Element_SHLD1::Promote(self.sim, self, PT_SHLD4);
            Element_SHLD1::Enclose(self, *other, Element_SHLD1::CoolDown);
        } else if (other->type == PT_SHLD1 && self.part.life > 3) {
            // Only the early part of a cool-down counts: starting at 7, `life` qualifies from 7
            // down to 4.
            Element_SHLD1::Promote(self.sim, *other, PT_SHLD2);
        }
    });
    return 0;
}
