/*
 * Declares a plain solid, not a FixedConductor; Conduction.cpp names INST explicitly to spark it.
 */
#include "simulation/elements/electronics/Electronics.h"

Element_INST::Element_INST() : Element(FixedSolid(SC_ELEC)) {
    Identifier = "DEFAULT_PT_INST";
    Name = "INST";
    Description = "Instantly conducts, PSCN to charge, NSCN to take.";
    Colour = 0x404039;
    Properties |= PROP_LIFE_DEC;
    Meltable = 1;
}
