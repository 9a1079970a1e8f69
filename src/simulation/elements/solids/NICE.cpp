/*
 * Defines nitrogen ice as a fixed solid created at 35, which turns into PT_LNTG as soon as it
 * passes 63.1.
 */
#include "simulation/elements/solids/Solids.h"

Element_NICE::Element_NICE() : Element(FixedSolid()) {
    Identifier = "DEFAULT_PT_NICE";
    Name = "NICE";
    Description = "Nitrogen Ice. Very cold, will melt into LN2 when heated only slightly.";
    Colour = 0xC0E0FF;
    HotAir = -0.0005f;
    Hardness = 20;
    Temperature = 35.0f;
    HeatConduct = 46;
    HighTemperature = 63.1f;
    HighTemperatureTransition = PT_LNTG;
}
