/*
 * Pulls the air pressure around it towards a level that rises with its temperature, and reacts
 * with two neighbours: water may turn to fog, and oxygen may be consumed to make water.
 */
#include "simulation/elements/gases/Gases.h"

#include "simulation/elements/common/PressurePull.h"

Element_BOYL::Element_BOYL() : Element(Gas()) {
    Identifier = "DEFAULT_PT_BOYL";
    Name = "BOYL";
    Description = "Boyle, variable pressure gas. Expands when heated.";
    Colour = 0x0A3200;
    Diffusion = 0.18f;
    Temperature = 297.15f;
    Update = &UpdateFunc;
}

int Element_BOYL::UpdateFunc(UpdateContext& self) {
    // The level is a hundredth of the temperature, so gas at its starting 297.15 aims for about 3.
    PullPressure(self, Rounded(self.part.temp * 0.01f), 0.001f);
    self.ForEachNeighbour<1>([&](Neighbour other) {
        if (other.type == PT_WATR && rng::OneIn(30)) {
            self.sim.PartChangeType(other, PT_FOG);
        } else if (other.type == PT_O2 && rng::OneIn(9)) {
            self.sim.PartKill(other.index);
            self.Become(PT_WATR);
            self.Pressure() += 4.0f;
        }
    });
    return 0;
}
