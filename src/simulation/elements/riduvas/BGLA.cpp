/*
 * Defines falling glass grains that have no update of their own and turn to lava through the 1973
 * K transition.
 */
#include "simulation/elements/riduvas/Riduvas.h"

Element_BGLA::Element_BGLA() : Element(HeavyRiduva()) {
    Identifier = "DEFAULT_PT_BGLA";
    Name = "BGLA";
    Description =
        "Broken Glass, heavy particles formed when glass breaks under pressure. Meltable. Bagels.";
    Colour = 0x606060;
    Properties |= PROP_HOT_GLOW;
    Meltable = 5;
    Hardness = 0;
    HighTemperature = 1973.0f;
    HighTemperatureTransition = PT_LAVA;
}
