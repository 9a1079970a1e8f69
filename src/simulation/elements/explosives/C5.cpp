/*
 * Turns C-5 to cold flame when something cold lies within two cells. The flame is itself a
 * trigger, so the reaction spreads through a charge.
 */
#include "simulation/elements/explosives/Explosives.h"

#include "simulation/MoveRules.h"

namespace {

// Cold means below 100 K in matter that conducts heat, unless it is an open heat switch; PT_HFLM
// counts even when warmer.
bool ChillsExplosive(const Simulation& sim, const Neighbour& other) {
    if (other.part.temp < 100.0f && sim.elements[other.type].HeatConduct)
        return !IsOpenHeatSwitch(other.type, other.part);
    return other.type == PT_HFLM;
}

} // namespace

Element_C5::Element_C5() : Element(SolidCharge()) {
    Identifier = "DEFAULT_PT_C5";
    Name = "C-5";
    Description = "Cold explosive, set off by anything cold.";
    Colour = 0x2050E0;
    Update = &UpdateFunc;
}

int Element_C5::UpdateFunc(UpdateContext& self) {
    self.ForEachNeighbour<2>([&](Neighbour other) {
        if (other.type != PT_C5 && ChillsExplosive(self.sim, other) && rng::OneIn(6)) {
            const Survivor flame(self.Become(PT_HFLM), self.part);
            // The neighbour that set it off drops to MIN_TEMP as well.
            flame->temp = other.part.temp = MIN_TEMP;
            flame->life = rng::Between(50, 199);
            self.Pressure() += 1.5f;
        }
    });
    return 0;
}
