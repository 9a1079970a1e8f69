/*
 * Sets up the solid form of BIZR, with the liquid's update and drawing. It turns liquid when
 * cooled below 400, the same threshold above which the liquid turns solid.
 */
#include "simulation/elements/hidden/Hidden.h"
#include "simulation/elements/liquids/Liquids.h"

Element_BIZRS::Element_BIZRS() : Element(FixedSolid(SC_QUORVEL2)) {
    Identifier = "DEFAULT_PT_BIZRS";
    Name = "BIZS";
    Description = "Bizarre solid.";
    Colour = 0x00E455;
    Meltable = 1;
    Temperature = 595.15f;
    LowTemperature = 400.0f;
    LowTemperatureTransition = PT_BIZR;
    Update = &Element_BIZR::UpdateFunc;
    Graphics = &Element_BIZR::GraphicsFunc;
}
