/*
 * Sets up a fixed solid that turns into PT_MWAX at 319 K, about 46 °C.
 */
#include "simulation/elements/solids/Solids.h"

Element_WAX::Element_WAX() : Element(FixedSolid()) {
    Identifier = "DEFAULT_PT_WAX";
    Name = "WAX";
    Description = "Wax. Melts at moderately high temperatures.";
    Colour = 0xF0F0BB;
    Hardness = 10;
    HeatConduct = 44;
    HighTemperature = 319.0f;
    HighTemperatureTransition = PT_MWAX;
}
