/*
 * Declares a wire that trades sparks only with its own kind, PSCN and NSCN, under Conduction.cpp's
 * rules.
 */
#include "simulation/elements/electronics/Electronics.h"

Element_INWR::Element_INWR() : Element(FixedConductor()) {
    Identifier = "DEFAULT_PT_INWR";
    Name = "INWR";
    Description = "Insulated Wire. Doesn't conduct to metal or semiconductors.";
    Colour = 0x544141;
    HighTemperature = 1687.0f;
    HighTemperatureTransition = PT_LAVA;
}
