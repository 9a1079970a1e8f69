/*
 * Defines a falling grain that takes both its update and its graphics from COAL, so changes there
 * reach it too.
 */
#include "simulation/elements/riduvas/Riduvas.h"

#include "simulation/elements/solids/Solids.h"

Element_BCOL::Element_BCOL() : Element(HeavyRiduva()) {
    Identifier = "DEFAULT_PT_BCOL";
    Name = "BCOL";
    Description = "Broken Coal. Heavy particles, burns slowly.";
    Colour = 0x333333;
    Meltable = 5;
    Hardness = 2;
    Update = &Element_COAL::UpdateFunc;
    Graphics = &Element_COAL::GraphicsFunc;
}
