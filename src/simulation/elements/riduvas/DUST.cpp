/*
 * Defines a flammable light riduva and clears the graphics function that its base may have set.
 */
#include "simulation/elements/riduvas/Riduvas.h"

Element_DUST::Element_DUST() : Element(LightRiduva()) {
    Identifier = "DEFAULT_PT_DUST";
    Name = "DUST";
    Description = "Very light dust. Flammable.";
    Colour = 0xFFE0A0;
    Properties |= PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
    Flammable = 10;
    Graphics = nullptr;
}
