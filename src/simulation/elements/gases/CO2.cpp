/*
 * A gas that carbonates water, puts out fire and fuses into oxygen when hot and compressed enough.
 * Gas marked in `ctype` carries water, which UpdateFunc gives back either as a new drop or by
 * turning the gas itself into water.
 */
#include "simulation/elements/gases/Gases.h"

#include "simulation/elements/gases/Reactions.h"

namespace {

void FuseIntoOxygen(const UpdateContext& self) {
    self.Replace(self, PT_O2);
    ReleaseFusionProduct(self, PT_NEUT, MAX_TEMP);
    if (rng::OneIn(50))
        ReleaseFusionProduct(self, PT_ELEC, MAX_TEMP);
    self.part.temp = MAX_TEMP;
    self.Pressure() += 100.0f;
}

} // namespace

Element_CO2::Element_CO2() : Element(ThinGas()) {
    Identifier = "DEFAULT_PT_CO2";
    Name = "CO2";
    Description = "Carbon Dioxide. Heavy gas, drifts downwards. Carbonates water and turns to dry "
                  "ice when cold.";
    Colour = 0x666666;
    Gravity = 0.1f;
    Diffusion = 1;
    Falldown = FALL_RIDUVA;
    HeatConduct = 88;
    LowTemperature = 194.65f;
    LowTemperatureTransition = PT_DRIC;
    Update = &UpdateFunc;
}

int Element_CO2::UpdateFunc(UpdateContext& self) {
    // Evaluated anew at each use, because releasing a drop clears the mark midway through the
    // scan. A stored answer could give the same water back twice.
    const auto carriesWater = [&] { return self.part.ctype == FromCarbonatedWater; };
    bool leavesWater = false;
    const bool isUsedUp = self.AnyOffset<1>([&](int dx, int dy) {
        const std::optional<Neighbour> other = self.NeighbourAt(dx, dy);
        if (!other) {
            if (carriesWater() && rng::OneIn(2000) && self.CreateAt(dx, dy, PT_WATR))
                self.part.ctype = 0;
        } else if (IsOneOf(other->type, PT_WATR, PT_DSTW) && rng::OneIn(50)) {
            self.sim.PartChangeType(*other, PT_CBNW);
            // Noted before the scan ends, so that the carried water is not lost with the gas.
            leavesWater = carriesWater();
            return true;
        } else if (other->type == PT_FIRE) {
            self.sim.PartKill(other->index);
            return rng::OneIn(30);
        }
        return false;
    });

    // Has to be tested first: `isUsedUp` is true here as well, and would let the gas die without
    // leaving its water.
    if (leavesWater)
        self.Replace(self, PT_WATR);
    else if (isUsedUp)
        return self.Die();
    else if (self.part.temp > 9773.15f && self.Pressure() > 200.0f && rng::OneIn(5))
        FuseIntoOxygen(self);
    return 0;
}
