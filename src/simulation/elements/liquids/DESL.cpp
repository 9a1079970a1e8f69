/*
 * Sets up diesel, which needs no update to burn: a pressure above 5 or a temperature above 335 is
 * enough by itself to turn it into fire.
 */
#include "simulation/elements/liquids/Liquids.h"

Element_DESL::Element_DESL() : Element(Liquid()) {
    Identifier = "DEFAULT_PT_DESL";
    Name = "DESL";
    Description = "Liquid diesel. Explodes under high pressure and temperatures.";
    Colour = 0x440000;
    Advection = 1.0f;
    Flammable = 2;
    Hardness = 5;
    Weight = 15;
    HeatConduct = 42;
    HighPressure = 5.0f;
    HighPressureTransition = PT_FIRE;
    HighTemperature = 335.0f;
    HighTemperatureTransition = PT_FIRE;
}
