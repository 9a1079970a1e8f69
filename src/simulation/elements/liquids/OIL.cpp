/*
 * Sets up a flammable liquid by overriding a few liquid defaults; heating it past 333 K, about 60
 * degrees Celsius, makes it PT_GAS.
 */
#include "simulation/elements/liquids/Liquids.h"

Element_OIL::Element_OIL() : Element(Liquid()) {
    Identifier = "DEFAULT_PT_OIL";
    Name = "OIL";
    Description = "Flammable, turns into GAS at low pressure or high temperature. Can be formed "
                  "with NEUT and NITR.";
    Colour = 0x404010;
    Properties |= PROP_NEUTPASS;
    Flammable = 20;
    Hardness = 5;
    Weight = 20;
    HeatConduct = 42;
    HighTemperature = 333.0f;
    HighTemperatureTransition = PT_GAS;
}
