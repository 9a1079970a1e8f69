/*
 * Sets up a fixed conductor that turns to lava at 1687 K and gives it no update.
 */
#include "simulation/elements/electronics/Electronics.h"

Element_PSCN::Element_PSCN() : Element(FixedConductor()) {
    Identifier = "DEFAULT_PT_PSCN";
    Name = "PSCN";
    Description = "P-Type Silicon, Will transfer current to any conductor.";
    Colour = 0x805050;
    HighTemperature = 1687.0f;
    HighTemperatureTransition = PT_LAVA;
}
