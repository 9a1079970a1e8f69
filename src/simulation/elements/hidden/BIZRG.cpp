/*
 * Sets up the gas form of BIZR, with the liquid's update and drawing. It turns liquid when warmed
 * above 100, the reverse of ordinary matter.
 */
#include "simulation/elements/hidden/Hidden.h"
#include "simulation/elements/liquids/Liquids.h"

Element_BIZRG::Element_BIZRG() : Element(Gas(SC_QUORVEL2)) {
    Identifier = "DEFAULT_PT_BIZRG";
    Name = "BIZG";
    Description = "Bizarre gas.";
    Colour = 0x00FFBB;
    Diffusion = 2.75f;
    Temperature = 95.15f;
    HighTemperature = 100.0f;
    HighTemperatureTransition = PT_BIZR;
    Update = &Element_BIZR::UpdateFunc;
    Graphics = &Element_BIZR::GraphicsFunc;
}
