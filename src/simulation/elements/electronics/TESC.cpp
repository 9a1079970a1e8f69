/*
 * Sets up a conductor with Meltable 0, whose lightning is thrown by its spark, in SPRK.cpp.
 */
#include "simulation/elements/electronics/Electronics.h"

Element_TESC::Element_TESC() : Element(FixedConductor()) {
    Identifier = "DEFAULT_PT_TESC";
    Name = "TESC";
    Description = "Tesla coil! Creates lightning when sparked.";
    Colour = 0x707040;
    Properties |= PROP_HOT_GLOW;
    Meltable = 0;
}
