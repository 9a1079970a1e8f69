/*
 * Freezes to rime beside solids and turns to vapour when heated. Sparks add to `life`, which falls
 * by one a frame and holds off the freezing until it is back at zero.
 */
#include "simulation/elements/gases/Gases.h"

Element_FOG::Element_FOG() : Element(Gas()) {
    Identifier = "DEFAULT_PT_FOG";
    Name = "FOG";
    Description = "Fog, created when an electric current is passed through RIME.";
    Colour = 0xAAAAAA;
    Properties |= PROP_LIFE_DEC;
    Advection = 0.8f;
    AirDrag = 0;
    AirLoss = 0.4f;
    Loss = 0.7f;
    Diffusion = 0.99f;
    Hardness = 30;
    Temperature = 243.15f;
    HeatConduct = 100;
    HighTemperature = 373.15f;
    HighTemperatureTransition = PT_WTRV;
    Update = &UpdateFunc;
}

int Element_FOG::UpdateFunc(UpdateContext& self) {
    int& charge = self.part.life;
    self.ForEachNeighbour<1>([&](Neighbour other) {
        if (self.sim.elements[other.type].State == ST_SOLID && rng::OneIn(10) && charge == 0 &&
            !IsOneOf(other.type, PT_CLNE, PT_PCLN))
            self.Become(PT_RIME);
        if (other.type == PT_SPRK) {
            const Survivor charged(self.part.type != PT_NONE, self.part);
            // Each spark adds 0 to 19. The sum is made in `long long` and then limited, so a huge
            // `life` cannot overflow.
            charged->life = SaturateToInt(0LL + charged->life + rng::Below(20));
        }
    });
    return 0;
}
