/*
 * Starts VOID from what FixedSolid gives for SC_SPECIAL, then sets its own properties.
 */
#include "simulation/elements/special/Special.h"

Element_VOID::Element_VOID() : Element(FixedSolid(SC_SPECIAL)) {
    Identifier = "DEFAULT_PT_VOID";
    Name = "VOID";
    Description = "Hole, will drain away any particles.";
    Colour = 0x790B0B;
    AirLoss = 1;
    HotAir = -0.0003f;
    Hardness = 0;
}
