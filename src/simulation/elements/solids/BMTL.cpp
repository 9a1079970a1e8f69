/*
 * Spreads rust from BMTL to adjacent PT_METL and PT_IRON, then crumbles into PT_BRMT. The strength
 * drops with each update and is passed on no stronger than it is, so an outbreak dies out.
 */
#include "simulation/elements/solids/Solids.h"

Element_BMTL::Element_BMTL() : Element(FixedConductor(SC_SOLIDS)) {
    Identifier = "DEFAULT_PT_BMTL";
    Name = "BMTL";
    Description =
        "Breakable metal. Common conductive building material, can melt and break under pressure.";
    Colour = 0x505070;
    Properties |= PROP_HOT_GLOW;
    HighPressure = 1.0f;
    HighPressureTransition = SpecialTransition;
    HighTemperature = 1273.0f;
    HighTemperatureTransition = PT_LAVA;
    Update = &UpdateFunc;
}

// `tmp` is the rust it carries: none at 0, spreading while above 1, and rusted through at 1.
int Element_BMTL::UpdateFunc(UpdateContext& self) {
    constexpr int RustedThrough = 1;
    constexpr int WeakestThatSpreadsOn = 8;
    int& rust = self.part.tmp;
    if (rust > RustedThrough) {
        --rust;
        self.ForEachNeighbour<1>([&](Neighbour other) {
            if (!IsOneOf(other.type, PT_METL, PT_IRON) || !rng::OneIn(100))
                return;
            const Survivor rusted(self.sim.PartChangeType(other, PT_BMTL), other.part);
            // At a strength of 20 the neighbour gets 16 to 20. Below 8 both particles go straight
            // to 1, which ends the spreading and leaves them waiting to crumble.
            if (rust < WeakestThatSpreadsOn)
                rusted->tmp = rust = RustedThrough;
            else
                rusted->tmp = rust - rng::Below(5);
        });
    } else if (rust == RustedThrough && rng::OneIn(1000)) {
        // Cleared first so that the PT_BRMT does not start with a rust mark.
        rust = 0;
        self.Become(PT_BRMT);
    }
    return 0;
}
