/*
 * Burns next to fire, igniting plasma or lava, turns diesel to water under pressure while becoming
 * oil, and fuses into noble gas when hot and compressed.
 */
#include "simulation/elements/gases/Gases.h"

#include "simulation/elements/common/Burning.h"
#include "simulation/elements/gases/Reactions.h"

namespace {

// The flags on the fire let both gases work together: if oxygen has already marked it, the fire
// gets the oxyhydrogen temperature, and the mark left here does the same for oxygen that arrives
// later.
void ExposeHydrogen(const UpdateContext& self, const Neighbour& other) {
    if (other.type == PT_FIRE) {
        other.part.temp = other.part.tmp & BurnsOxygen ? OxyhydrogenKelvin : 2473.15f;
        other.part.tmp |= BurnsHydrogen;
        BurnGas(self, BurnsHydrogen);
    } else if (IsIgnitingPlasma(other) || (other.type == PT_LAVA && other.part.ctype != PT_BMTL)) {
        BurnGas(self, BurnsHydrogen);
    }
}

} // namespace

Element_H2::Element_H2() : Element(ThinGas()) {
    Identifier = "DEFAULT_PT_H2";
    Name = "HYGN";
    Description = "Hydrogen. Combusts with OXYG to make WATR. Undergoes fusion at high temperature "
                  "and pressure.";
    Colour = 0x5070FF;
    HeatConduct = 251;
    Update = &UpdateFunc;
}

int Element_H2::UpdateFunc(UpdateContext& self) {
    // Copied once, so pressure changes during the scan do not alter the decisions below. Burning
    // stops above 45 and fusion starts above 50.
    const float pressure = self.Pressure();
    self.ForEachNeighbour<2>([&](Neighbour other) {
        if (other.type == PT_DESL && pressure > 8.0f) {
            self.sim.PartChangeType(other, PT_WATR);
            self.Become(PT_OIL);
        } else if (other.type != PT_H2 && pressure <= 45.0f) {
            ExposeHydrogen(self, other);
        }
    });
    if (self.part.temp > 2273.15f && pressure > 50.0f && rng::OneIn(5))
        Fuse(self, {.product = PT_NBLE,
                    .electronOdds = 10,
                    .spectrum = 0x7C0000,
                    .leastHeat = 750,
                    .pressure = 30});
    return 0;
}
