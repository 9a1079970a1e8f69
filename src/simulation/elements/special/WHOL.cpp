/*
 * Builds on FixedSolid(SC_SPECIAL) and also gives WHOL a default temperature of 279.15, which is 6
 * degrees Celsius.
 */
#include "simulation/elements/special/Special.h"

Element_WHOL::Element_WHOL() : Element(FixedSolid(SC_SPECIAL)) {
    Identifier = "DEFAULT_PT_WHOL";
    Name = "VENT";
    Description = "Air vent, creates pressure and pushes other particles away.";
    Colour = 0xEFEFEF;
    AirLoss = 0.95f;
    HotAir = 0.01f;
    Hardness = 0;
    Temperature = 279.15f;
    HeatConduct = 255;
    State = ST_NONE;
}
