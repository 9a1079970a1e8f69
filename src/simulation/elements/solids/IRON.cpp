/*
 * Rusts iron into PT_BMTL when a corrosive neighbour wins its draw.
 */
#include "simulation/elements/solids/Solids.h"

namespace {

/// A recent spark protects iron from everything but liquid oxygen.
bool RustsIron(int type, bool wasSparked) {
    switch (type) {
    case PT_LO2: return true;
    // The odds apply per neighbour and per update, so more contact rusts faster; salt acts soonest
    // and plain water slowest.
    case PT_SALT: return !wasSparked && rng::OneIn(47);
    case PT_SLTW: return !wasSparked && rng::OneIn(67);
    case PT_O2: return !wasSparked && rng::OneIn(250);
    case PT_WATR: return !wasSparked && rng::OneIn(1200);
    default: return false;
    }
}

} // namespace

Element_IRON::Element_IRON() : Element(FixedConductor(SC_SOLIDS)) {
    Identifier = "DEFAULT_PT_IRON";
    Name = "IRON";
    Description = "Rusts with salt, can be used for electrolysis of WATR.";
    Colour = 0x707070;
    Properties |= PROP_HOT_GLOW;
    Hardness = 50;
    HighTemperature = 1687.0f;
    HighTemperatureTransition = PT_LAVA;
    Update = &UpdateFunc;
}

int Element_IRON::UpdateFunc(UpdateContext& self) {
    const bool rusts = self.AnyNeighbour<1>(
        [&](Neighbour other) { return RustsIron(other.type, self.part.life != 0); });
    if (rusts) {
        const Survivor rusted(self.Become(PT_BMTL), self.part);
        // The update of BMTL counts this down and spreads rust while it lasts, so a higher start
        // reaches further.
        rusted->tmp = rng::Between(20, 29);
    }
    return 0;
}
