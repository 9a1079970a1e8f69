/*
 * Declares a fixed conductor; the rule that keeps its sparks from PSCN is in Conduction.cpp's
 * TakesSparkFrom.
 */
#include "simulation/elements/electronics/Electronics.h"

Element_NSCN::Element_NSCN() : Element(FixedConductor()) {
    Identifier = "DEFAULT_PT_NSCN";
    Name = "NSCN";
    Description = "N-Type Silicon, Will not transfer current to P-Type Silicon.";
    Colour = 0x505080;
    HighTemperature = 1687.0f;
    HighTemperatureTransition = PT_LAVA;
}
