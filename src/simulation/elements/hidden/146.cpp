/*
 * Copies the whole LIFE setup, then disables the element and swaps in `BaseGraphics`.
 */
#include "simulation/elements/hidden/Hidden.h"

Element_146::Element_146() : Element(Element_LIFE()) {
    Identifier = "DEFAULT_PT_146";
    Name = "BRAN";
    Description = "Brian 6 S6/B246/3";
    Colour = 0xCCCC00;
    Enabled = false;
    Graphics = &BaseGraphics;
}
