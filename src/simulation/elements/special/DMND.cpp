/*
 * Sets up diamond as a fixed solid by its properties alone, with no update function.
 */
#include "simulation/elements/special/Special.h"

Element_DMND::Element_DMND() : Element(FixedSolid(SC_SPECIAL)) {
    Identifier = "DEFAULT_PT_DMND";
    Name = "DMND";
    Description = "Diamond. Indestructible.";
    Colour = 0xCCFFFF;
    Hardness = 0;
    HeatConduct = 186;
}
