/*
 * A flammable gas that needs no update function: its properties alone turn it to oil above a
 * pressure of 6 and to fire above 573 kelvin.
 */
#include "simulation/elements/gases/Gases.h"

Element_GAS::Element_GAS() : Element(Gas()) {
    Identifier = "DEFAULT_PT_GAS";
    Name = "GAS";
    Description = "Diffuses quickly and flammable. Liquefies into OIL under pressure.";
    Colour = 0xE0FF20;
    Properties |= PROP_NEUTPASS;
    HotAir = 0.001f;
    Flammable = 600;
    Temperature = 297.15f;
    HighPressure = 6.0f;
    HighPressureTransition = PT_OIL;
    HighTemperature = 573.0f;
    HighTemperatureTransition = PT_FIRE;
}
