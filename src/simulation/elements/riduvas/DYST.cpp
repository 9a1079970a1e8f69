/*
 * Defines dead yeast as a flammable light riduva, hidden from the menu, that becomes PT_DUST above
 * 473.
 */
#include "simulation/elements/riduvas/Riduvas.h"

Element_DYST::Element_DYST() : Element(LightRiduva()) {
    Identifier = "DEFAULT_PT_DYST";
    Name = "DYST";
    Description = "Dead Yeast.";
    Colour = 0xBBB0A0;
    MenuVisible = 0;
    Flammable = 20;
    Weight = 80;
    HighTemperature = 473.0f;
    HighTemperatureTransition = PT_DUST;
}
