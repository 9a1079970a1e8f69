/*
 * Sets up a fixed solid with its `State` set to gas. LOLZ copies these values, so edits here reach
 * it too.
 */
#include "simulation/elements/hidden/Hidden.h"

Element_LOVE::Element_LOVE() : Element(FixedSolid(SC_QUORVEL2)) {
    Identifier = "DEFAULT_PT_LOVE";
    Name = "LOVE";
    Description = "Love...";
    Colour = 0xFF30FF;
    AirLoss = 0;
    Hardness = 0;
    Temperature = 373.0f;
    HeatConduct = 40;
    State = ST_GAS;
}
