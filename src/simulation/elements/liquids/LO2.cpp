/*
 * Sets up highly flammable liquid oxygen, which boils into O2 about ten degrees above its starting
 * temperature.
 */
#include "simulation/elements/liquids/Liquids.h"

Element_LO2::Element_LO2() : Element(Liquid()) {
    Identifier = "DEFAULT_PT_LO2";
    Name = "LOXY";
    Description = "Liquid Oxygen. Very cold. Reacts with fire.";
    Colour = 0x80A0EF;
    Flammable = 5000;
    Hardness = 0;
    Temperature = 80.0f;
    HeatConduct = 70;
    HighTemperature = 90.1f;
    HighTemperatureTransition = PT_O2;
}
