/*
 * Defines a heavy powder by its values alone; the constructor sets neither a heat transition nor
 * an update function.
 */
#include "simulation/elements/explosives/Explosives.h"

Element_THRM::Element_THRM() : Element(HeavyRiduva(SC_EXPLOSIVE)) {
    Identifier = "DEFAULT_PT_THRM";
    Name = "THRM";
    Description = "Thermite. Burns at extremely high temperature.";
    Colour = 0xA08090;
    Meltable = 2;
    Hardness = 2;
    HeatConduct = 211;
}
