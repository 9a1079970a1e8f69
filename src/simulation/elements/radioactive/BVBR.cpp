/*
 * Sets up an element with its own movement and heat values that borrows its update and graphics
 * from Element_VIBR, so changes there affect both.
 */
#include "simulation/elements/radioactive/Radioactive.h"

Element_BVBR::Element_BVBR() : Element(LightRiduva(SC_NUCLEAR)) {
    Identifier = "DEFAULT_PT_BVBR";
    Name = "BVBR";
    Description = "Broken vibranium.";
    Colour = 0x005000;
    Properties |= PROP_LIFE_DEC;
    Advection = 0.3f;
    AirLoss = 0.95f;
    Gravity = 0.15f;
    Hardness = 0;
    Weight = 67;
    Temperature = ZeroCelsius;
    HeatConduct = 164;
    Update = &Element_VIBR::UpdateFunc;
    Graphics = &Element_VIBR::GraphicsFunc;
}
