/*
 * Copies the whole SPWN element, then replaces only its identity and colour.
 */
#include "simulation/elements/special/Special.h"

Element_SPAWN2::Element_SPAWN2() : Element(Element_SPAWN()) {
    Identifier = "DEFAULT_PT_SPAWN2";
    Name = "SPWN2";
    Description = "STK2 spawn point.";
    Colour = 0xAAAAAA;
}
