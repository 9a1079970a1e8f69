/*
 * Defines stone through property values alone, as a heavy riduva that becomes PT_LAVA above 983.
 */
#include "simulation/elements/riduvas/Riduvas.h"

Element_STNE::Element_STNE() : Element(HeavyRiduva()) {
    Identifier = "DEFAULT_PT_STNE";
    Name = "STNE";
    Description = "Heavy particles. Meltable.";
    Colour = 0xA0A0A0;
    Meltable = 5;
    HighTemperature = 983.0f;
    HighTemperatureTransition = PT_LAVA;
}
