/*
 * Makes titanium block air and heat in its map cell, provided that the particle seems to belong to
 * a sheet or has `tmp` set.
 */
#include "simulation/elements/solids/Solids.h"

namespace {

bool IsPartOfTitaniumSheet(const UpdateContext& self) {
    // Few other neighbours are enough by themselves and more than 6 rule it out. From 3 to 6, two
    // of the four direct neighbours must be titanium.
    if (self.otherNeighbours <= 2)
        return true;
    if (self.otherNeighbours > 6)
        return false;
    const auto joins = [&](int dx, int dy) { return int(self.EntryAt(dx, dy).Type() == PT_TTAN); };
    return joins(-1, 0) + joins(0, -1) + joins(0, 1) + joins(1, 0) >= 2;
}

} // namespace

Element_TTAN::Element_TTAN() : Element(FixedConductor(SC_SOLIDS)) {
    Identifier = "DEFAULT_PT_TTAN";
    Name = "TTAN";
    Description =
        "Titanium. Higher melting temperature than most other metals, blocks all air pressure.";
    Colour = 0x909090;
    Properties |= PROP_HOT_GLOW;
    Hardness = 50;
    HighTemperature = 1941.0f;
    HighTemperatureTransition = PT_LAVA;
    Update = &UpdateFunc;
}

// With `tmp` set, even a lone particle seals its block.
int Element_TTAN::UpdateFunc(UpdateContext& self) {
    if (self.part.tmp || IsPartOfTitaniumSheet(self)) {
        // Both maps are marked together, so air and its heat stop at the same cells.
        self.sim.air.blockAir.AtCell(self.x, self.y) = 1;
        self.sim.air.blockAirHeat.AtCell(self.x, self.y) = 1;
    }
    return 0;
}
