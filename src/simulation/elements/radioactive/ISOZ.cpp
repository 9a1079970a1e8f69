#include "simulation/elements/radioactive/Radioactive.h"

#include "simulation/elements/common/Scatter.h"

Element_ISOZ::Element_ISOZ() : Element(Liquid(SC_NUCLEAR)) {
    Identifier = "DEFAULT_PT_ISOZ";
    Name = "ISOZ";
    Description = "Isotope-Z. Radioactive liquid, decays into photons when touching PHOT or under "
                  "negative pressure.";
    Colour = 0xAA30D0;
    Properties |= PROP_NEUTPENETRATE;
    Hardness = 0;
    Weight = 24;
    Temperature = 293.15f;
    LowTemperature = 160.0f;
    LowTemperatureTransition = PT_ISZS;
    Update = &UpdateFunc;
}

int Element_ISOZ::RandomDecaySpeed(int spread) {
    return rng::Below(spread) + 128;
}

void Element_ISOZ::SetDecayCourse(Particle& light, float radians, int speed) {
    // Scaled down last: each rounding on the way decides where the light goes.
    constexpr float PerStep = 0.007874016f;
    light.vx = Rounded(std::cos(radians) * float(speed)) * PerStep;
    light.vy = Rounded(std::sin(radians) * float(speed)) * PerStep;
}

int Element_ISOZ::UpdateFunc(UpdateContext& self) {
    if (!rng::OneIn(200) || rng::Below(1000) >= ToInt(self.Pressure() * -4.0f))
        return 0;
    // Where no photon can be made, the isotope stays, and still takes the kick.
    self.Replace(self, PT_PHOT);
    const int speed = RandomDecaySpeed(228);
    SetDecayCourse(self.part, RandomDegrees(), speed);
    return 0;
}
