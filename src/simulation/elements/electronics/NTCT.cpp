/*
 * Sets up a fixed conductor that cools by 2.5 a turn while above 295, a step that PTCT and sparks
 * on either material also run.
 */
#include "simulation/elements/electronics/Electronics.h"

Element_NTCT::Element_NTCT() : Element(FixedConductor()) {
    Identifier = "DEFAULT_PT_NTCT";
    Name = "NTCT";
    Description = "Semi-conductor. Only conducts electricity when hot. (More than 100C)";
    Colour = 0x505040;
    HighTemperature = 1687.0f;
    HighTemperatureTransition = PT_LAVA;
    Update = &UpdateFunc;
}

int Element_NTCT::UpdateFunc(UpdateContext& self) {
    if (self.part.temp > 295.0f)
        self.part.temp -= 2.5f;
    return 0;
}
