/*
 * Feeds fires within two cells and burns up beside them or igniting plasma. Under extreme heat,
 * pressure and gravity it may fuse into broken metal.
 */
#include "simulation/elements/gases/Gases.h"

#include "simulation/elements/common/Burning.h"
#include "simulation/elements/gases/Reactions.h"

#include <cmath>

namespace {

void FeedWithOxygen(Particle& fire) {
    fire.temp += float(rng::Below(100));
    // Replaces the random gain above when hydrogen has marked the fire. The oxygen mark set next
    // tells hydrogen the same in turn.
    if (fire.tmp & BurnsHydrogen)
        fire.temp = OxyhydrogenKelvin;
    fire.tmp |= BurnsOxygen;
}

// Each component loses its fraction before the two are added: 10.9 and 10.9 give only 20, which is
// not enough, while 11 and 10 give 21.
bool IsCrushedByGravity(const UpdateContext& self) {
    const auto wholeUnits = [&](const BlockGrid<float>& field) {
        return std::abs(std::trunc(field.AtCell(self.x, self.y)));
    };
    return wholeUnits(self.sim.gravity.gravityX) + wholeUnits(self.sim.gravity.gravityY) > 20.0f;
}

void FuseIntoMetal(const UpdateContext& self) {
    self.Replace(self, PT_BRMT);
    ReleaseFusionProduct(self, PT_NEUT, MAX_TEMP);
    ReleaseFusionProduct(self, PT_PHOT, MAX_TEMP);
    ReleaseFusionPlasma(self, MAX_TEMP);
    self.part.temp = MAX_TEMP;
    // Assigned, not added, so the pressure ends at 256 whatever it was before.
    self.Pressure() = 256.0f;
}

} // namespace

Element_O2::Element_O2() : Element(ThinGas()) {
    Identifier = "DEFAULT_PT_O2";
    Name = "OXYG";
    Description = "Oxygen gas. Ignites easily.";
    Colour = 0x80A0FF;
    LowTemperature = 90.0f;
    LowTemperatureTransition = PT_LO2;
    Update = &UpdateFunc;
}

int Element_O2::UpdateFunc(UpdateContext& self) {
    self.ForEachNeighbour<2>([&](Neighbour other) {
        if (other.type == PT_FIRE)
            FeedWithOxygen(other.part);
        if (other.type == PT_FIRE || IsIgnitingPlasma(other))
            BurnGas(self, BurnsOxygen);
    });
    if (self.part.temp > 9973.15f && self.Pressure() > 250.0f && IsCrushedByGravity(self) &&
        rng::OneIn(5))
        FuseIntoMetal(self);
    return 0;
}
