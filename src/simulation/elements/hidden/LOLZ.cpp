/*
 * Takes over all of LOVE's settings except the names, description and colour.
 */
#include "simulation/elements/hidden/Hidden.h"

Element_LOLZ::Element_LOLZ() : Element(Element_LOVE()) {
    Identifier = "DEFAULT_PT_LOLZ";
    Name = "LOLZ";
    Description = "Lolz";
    Colour = 0x569212;
}
