/*
 * Sets up steam, which leaves its change below 371 to a special transition. Its update lets warm
 * steam react with rubidium through water's own routine.
 */
#include "simulation/elements/gases/Gases.h"

#include "simulation/elements/liquids/Liquids.h"

Element_WTRV::Element_WTRV() : Element(Gas()) {
    Identifier = "DEFAULT_PT_WTRV";
    Name = "WTRV";
    Description = "Steam. Produced from hot water.";
    Colour = 0xA0A0FF;
    Gravity = -0.1f;
    HotAir = 0.0003f;
    Hardness = 4;
    Temperature = 395.15f;
    HeatConduct = 48;
    LowTemperature = 371.0f;
    LowTemperatureTransition = SpecialTransition;
    Update = &UpdateFunc;
}

int Element_WTRV::UpdateFunc(UpdateContext& self) {
    self.ForEachNeighbour<1>([&](Neighbour other) {
        // Unlike `IsWarmForRubidium`, this needs `legacyHeat` to be off, so steam does not react
        // in that mode.
        if (IsOneOf(other.type, PT_RBDM, PT_LRBD) && !self.sim.legacyHeat &&
            self.part.temp > Element_WATR::RubidiumReactsAbove)
            Element_WATR::ReactWithRubidium(self);
    });
    if (self.part.temp > 1273.0f && self.part.ctype == PT_FIRE)
        self.part.temp *= 0.999f;
    return 0;
}
