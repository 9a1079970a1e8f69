/*
 * A conductive gas that fuses into carbon dioxide above 5273.15 kelvin and a pressure of 100, with
 * a one in five chance each update.
 */
#include "simulation/elements/gases/Gases.h"

#include "simulation/elements/gases/Reactions.h"

Element_NBLE::Element_NBLE() : Element(Gas()) {
    Identifier = "DEFAULT_PT_NBLE";
    Name = "NBLE";
    Description =
        "Noble Gas. Diffuses and conductive. Ionizes into plasma when introduced to electricity.";
    Colour = 0xEB4917;
    Properties |= PROP_CONDUCTS | PROP_LIFE_DEC;
    HotAir = 0.001f;
    Temperature = 297.15f;
    HeatConduct = 106;
    Update = &UpdateFunc;
}

int Element_NBLE::UpdateFunc(UpdateContext& self) {
    if (self.part.temp > 5273.15f && self.Pressure() > 100.0f) {
        // Set as soon as heat and pressure suffice, whether or not the draw below lets the fusion
        // happen.
        self.part.tmp = 1;
        if (rng::OneIn(5))
            Fuse(self, {.product = PT_CO2,
                        .electronOdds = 25,
                        .spectrum = 0xF800000,
                        .leastHeat = 1750,
                        .pressure = 50});
    }
    return 0;
}
