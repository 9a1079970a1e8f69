/*
 * Sets up a light riduva, shown as EQVE, that is kept out of the menu.
 */
#include "simulation/elements/hidden/Hidden.h"

Element_116::Element_116() : Element(LightRiduva(SC_QUORVEL2)) {
    Identifier = "DEFAULT_PT_116";
    Name = "EQVE";
    Description = "A failed shared velocity test.";
    Colour = 0xFFE0A0;
    MenuVisible = 0;
}
