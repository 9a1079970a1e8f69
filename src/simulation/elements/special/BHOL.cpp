/*
 * Sets up a fixed solid through values alone, among them a negative HotAir, with no update
 * function.
 */
#include "simulation/elements/special/Special.h"

Element_BHOL::Element_BHOL() : Element(FixedSolid(SC_SPECIAL)) {
    Identifier = "DEFAULT_PT_BHOL";
    Name = "VACU";
    Description = "Vacuum, sucks in other particles and heats up.";
    Colour = 0x303030;
    State = ST_NONE;
    AirLoss = 0.95f;
    HotAir = -0.01f;
    Hardness = 0;
    Temperature = 365.15f;
    HeatConduct = 255;
}
