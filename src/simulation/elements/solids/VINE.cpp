/*
 * Lets a vine creep by one random step: it puts out a new vine and turns into plant itself, so the
 * growing tip moves on.
 */
#include "simulation/elements/solids/Solids.h"

Element_VINE::Element_VINE() : Element(FixedSolid()) {
    Identifier = "DEFAULT_PT_VINE";
    Name = "VINE";
    Description = "Vine, can grow along WOOD.";
    Colour = 0x079A00;
    AirLoss = 0.95f;
    Flammable = 20;
    Hardness = 10;
    HeatConduct = 65;
    HighTemperature = 573.0f;
    HighTemperatureTransition = PT_FIRE;
    Update = &UpdateFunc;
}

int Element_VINE::UpdateFunc(UpdateContext& self) {
    const int dx = rng::Between(-1, 1);
    const int dy = rng::Between(-1, 1);
    if (dx || dy) {
        // Once in 15 times the tip ends here, with no shoot to follow it.
        if (rng::OneIn(15)) {
            self.Become(PT_PLNT);
        } else if (!self.EntryAt(dx, dy)) {
            Particle* shoot = self.CreateAt(dx, dy, PT_VINE);
            // Without a shoot the vine stays a vine and can try again.
            if (!shoot)
                return 0;
            shoot->temp = self.part.temp;
            self.part.tmp = Element_PLNT::GrownFromVine;
            self.Become(PT_PLNT);
        }
    }
    if (self.part.type && self.part.temp > Element_PLNT::WiltsAbove)
        RememberHeat(self.part.tmp2, self.part.temp);
    return 0;
}
