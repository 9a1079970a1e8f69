/*
 * Declares a fixed conductor that glows when hot and turns to lava at high temperature, 1273 K.
 */
#include "simulation/elements/electronics/Electronics.h"

Element_METL::Element_METL() : Element(FixedConductor()) {
    Identifier = "DEFAULT_PT_METL";
    Name = "METL";
    Description = "The basic conductor. Meltable.";
    Colour = 0x404060;
    Properties |= PROP_HOT_GLOW;
    HighTemperature = 1273.0f;
    HighTemperatureTransition = PT_LAVA;
}
