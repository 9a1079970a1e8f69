/*
 * Defines the first player's spawn marker, kept out of the menu and given no update.
 */
#include "simulation/elements/special/Special.h"

Element_SPAWN::Element_SPAWN() : Element(FixedSolid()) {
    Identifier = "DEFAULT_PT_SPAWN";
    Name = "SPWN";
    Description = "STKM spawn point.";
    Colour = 0xAAAAAA;
    MenuVisible = 0;
    AirLoss = 1;
    HeatConduct = 0;
}
