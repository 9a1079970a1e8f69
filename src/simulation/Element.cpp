/*
 * Gives elements their default look from their property bits, adjusting the caller's Look step by
 * step, with gas last because it replaces mode bits set before it.
 */
#include "simulation/Element.h"

#include "simulation/Simulation.h"

LookHolds Element::BaseGraphics(const GraphicsContext& self, Look& look) {
    const Element& element = self.sim.ElementOf(self.part.type);
    if (element.Has(PROP_RADIOACTIVE))
        look.pixelMode |= PMODE_GLOW;
    if (element.Has(TYPE_LIQUID))
        look.pixelMode |= PMODE_BLUR;
    if (element.Has(TYPE_GAS)) {
        look.pixelMode = (look.pixelMode & ~PMODE) | FIRE_BLEND | DECO_FIRE;
        look.fire = {look.colour.R / 2, look.colour.G / 2, look.colour.B / 2, 125};
    }
    return LookHolds::ForElement;
}
