/*
 * Declares a solid with no heat conduction, though its non-zero Flammable still lets it burn.
 */
#include "simulation/elements/electronics/Electronics.h"

Element_INSL::Element_INSL() : Element(FixedSolid(SC_ELEC)) {
    Identifier = "DEFAULT_PT_INSL";
    Name = "INSL";
    Description = "Insulator, does not conduct heat and blocks electricity.";
    Colour = 0x9EA3B6;
    AirLoss = 0.95f;
    Flammable = 7;
    Hardness = 10;
    HeatConduct = 0;
}
