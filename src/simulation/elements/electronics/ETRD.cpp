/*
 * Declares the electrode, a fixed conductor with melting turned off; its arc handover is in
 * Conduction.cpp.
 */
#include "simulation/elements/electronics/Electronics.h"

Element_ETRD::Element_ETRD() : Element(FixedConductor()) {
    Identifier = "DEFAULT_PT_ETRD";
    Name = "ETRD";
    Description = "Electrode. Creates a surface that allows Plasma arcs. (Use sparingly)";
    Colour = 0x404040;
    State = ST_NONE;
    Meltable = 0;
}
