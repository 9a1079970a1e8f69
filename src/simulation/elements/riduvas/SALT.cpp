/*
 * Defines salt through property values alone; the updates of snow, ice and iron handle its
 * reactions with them.
 */
#include "simulation/elements/riduvas/Riduvas.h"

Element_SALT::Element_SALT() : Element(HeavyRiduva()) {
    Identifier = "DEFAULT_PT_SALT";
    Name = "SALT";
    Description = "Salt, dissolves in water.";
    Colour = 0xFFFFFF;
    Meltable = 5;
    Weight = 75;
    HeatConduct = 110;
    HighTemperature = 1173.0f;
    HighTemperatureTransition = PT_LAVA;
}
