/*
 * Defines sand as a light-coloured heavy riduva that turns into PT_LAVA above 1973.
 */
#include "simulation/elements/riduvas/Riduvas.h"

Element_SAND::Element_SAND() : Element(HeavyRiduva()) {
    Identifier = "DEFAULT_PT_SAND";
    Name = "SAND";
    Description = "Sand, Heavy particles. Melts into glass.";
    Colour = 0xFFD090;
    Meltable = 5;
    HighTemperature = 1973.0f;
    HighTemperatureTransition = PT_LAVA;
}
