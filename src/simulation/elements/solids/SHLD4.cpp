/*
 * Runs the top shield level, which has no promotion of its own. It grows around sparks, raises
 * second-level neighbours to the third, and now and then sheds new shield, dropping to the second
 * level itself.
 */
#include "simulation/elements/solids/Solids.h"

Element_SHLD4::Element_SHLD4() : Element(Element_SHLD1::Shield(40.0f)) {
    Identifier = "DEFAULT_PT_SHLD4";
    Name = "SHD4";
    Description = "Shield lvl 4.";
    Colour = 0x212121;
    Update = &UpdateFunc;
}

int Element_SHLD4::UpdateFunc(UpdateContext& self) {
    self.ForEachOffset<1>([&](int dx, int dy) {
        const auto other = self.NeighbourAt(dx, dy);
        if (!other) {
            // Drawn for each empty cell, so a more exposed shield sheds more often.
            if (rng::OneIn(5500))
                Element_SHLD1::Shed(self, dx, dy);
        } else if (other->type == PT_SPRK && self.part.life == 0) {
            Element_SHLD1::Enclose(self, *other, Element_SHLD1::CoolDown);
        } else if (other->type == PT_SHLD2 && self.part.life > 3) {
            Element_SHLD1::Promote(self.sim, *other, PT_SHLD3);
        }
    });
    return 0;
}
