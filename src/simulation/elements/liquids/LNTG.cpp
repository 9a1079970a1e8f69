/*
 * Sets up liquid nitrogen, which stays liquid only between 63 and 77: below that it turns into
 * NICE, and above it the particle is gone.
 */
#include "simulation/elements/liquids/Liquids.h"

Element_LNTG::Element_LNTG() : Element(Liquid()) {
    Identifier = "DEFAULT_PT_LNTG";
    Name = "LN2";
    Description = "Liquid Nitrogen. Very cold, disappears whenever it touches anything warmer.";
    Colour = 0x80A0DF;
    State = ST_SOLID;
    Hardness = 0;
    Temperature = 70.15f;
    HeatConduct = 70;
    LowTemperature = 63.0f;
    LowTemperatureTransition = PT_NICE;
    HighTemperature = 77.0f;
    HighTemperatureTransition = PT_NONE;
}
