/*
 * Grows yeast inside a narrow temperature band and lets dead yeast spread into live yeast.
 */
#include "simulation/elements/riduvas/Riduvas.h"

#include "simulation/elements/common/Scatter.h"

Element_YEST::Element_YEST() : Element(LightRiduva()) {
    Identifier = "DEFAULT_PT_YEST";
    Name = "YEST";
    Description = "Yeast, grows when warm (~37C).";
    Colour = 0xEEE0C0;
    Flammable = 15;
    Weight = 80;
    HighTemperature = 373.0f;
    HighTemperatureTransition = PT_DYST;
    Update = &UpdateFunc;
}

int Element_YEST::UpdateFunc(UpdateContext& self) {
    self.ForEachNeighbour<1>([&](Neighbour other) {
        // Contact kills only while `legacyHeat` is off.
        if (other.type == PT_DYST && rng::OneIn(6) && !self.sim.legacyHeat)
            self.Become(PT_DYST);
    });
    // Both bounds are exclusive: 310 grows, 303 and 317 do not.
    if (self.part.temp > 303.0f && self.part.temp < 317.0f)
        CreateNearby(self, PT_YEST);
    return 0;
}
