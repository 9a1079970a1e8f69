/*
 * Sets up a fixed conductor that differs from NTCT in name, text and colour but shares its
 * self-cooling update.
 */
#include "simulation/elements/electronics/Electronics.h"

Element_PTCT::Element_PTCT() : Element(FixedConductor()) {
    Identifier = "DEFAULT_PT_PTCT";
    Name = "PTCT";
    Description = "Semi-conductor. Only conducts electricity when cold. (Less than 100C)";
    Colour = 0x405050;
    HighTemperature = 1687.0f;
    HighTemperatureTransition = PT_LAVA;
    Update = &Element_NTCT::UpdateFunc;
}
