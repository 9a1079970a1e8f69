/*
 * Sets up the solid form of PSTE, which lasts only under pressure: below 0.5 it turns back into
 * PSTE.
 */
#include "simulation/elements/hidden/Hidden.h"

Element_PSTS::Element_PSTS() : Element(FixedSolid(SC_QUORVEL)) {
    Identifier = "DEFAULT_PT_PSTS";
    Name = "PSTS";
    Description = "Solid form of PSTE.";
    Colour = 0x776677;
    MenuVisible = 0;
    AirLoss = 0;
    Hardness = 20;
    Temperature = 293.15f;
    HeatConduct = 29;
    LowPressure = 0.5f;
    LowPressureTransition = PT_PSTE;
}
