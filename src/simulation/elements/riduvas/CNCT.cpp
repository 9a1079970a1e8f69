/*
 * Sets up concrete through property values alone, as a heavy riduva that glows when hot and
 * becomes PT_LAVA above 1123.
 */
#include "simulation/elements/riduvas/Riduvas.h"

Element_CNCT::Element_CNCT() : Element(HeavyRiduva()) {
    Identifier = "DEFAULT_PT_CNCT";
    Name = "CNCT";
    Description = "Concrete, stronger than stone.";
    Colour = 0xC0C0C0;
    Properties |= PROP_HOT_GLOW;
    Meltable = 2;
    Hardness = 2;
    Weight = 55;
    HeatConduct = 100;
    HighTemperature = 1123.0f;
    HighTemperatureTransition = PT_LAVA;
}
