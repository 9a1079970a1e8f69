/*
 * Turns rime into fog when it touches a spark or living fog. Fog made by a spark draws its own
 * `life`, and rime that catches the change from fog takes over that fog's `life`.
 */
#include "simulation/elements/solids/Solids.h"

Element_RIME::Element_RIME() : Element(FixedSolid()) {
    Identifier = "DEFAULT_PT_RIME";
    Name = "RIME";
    Description = "Solid, created when steam cools rapidly and goes through sublimation.";
    Colour = 0xCCCCCC;
    AirLoss = 0;
    Hardness = 30;
    Temperature = 243.15f;
    HeatConduct = 100;
    HighTemperature = 273.15f;
    HighTemperatureTransition = PT_WATR;
    Update = &UpdateFunc;
}

int Element_RIME::UpdateFunc(UpdateContext& self) {
    self.ForEachNeighbour<1>([&](Neighbour other) {
        if (other.type == PT_SPRK) {
            const Survivor fog(self.Become(PT_FOG), self.part);
            // Fog with no `life` left does not spread, and `life` is copied only once the change
            // has succeeded.
            fog->life = rng::Between(60, 109);
        } else if (other.type == PT_FOG && other.part.life > 0 && self.Become(PT_FOG))
            self.part.life = other.part.life;
    });
    return 0;
}
