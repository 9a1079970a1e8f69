/*
 * Defines the solid that borrows ISOZ's update, so it too decays only under negative pressure, and
 * becomes ISOZ by heat.
 */
#include "simulation/elements/radioactive/Radioactive.h"

Element_ISZS::Element_ISZS() : Element(FixedSolid(SC_NUCLEAR)) {
    Identifier = "DEFAULT_PT_ISZS";
    Name = "ISZS";
    Description = "Solid form of ISOZ, slowly decays into PHOT.";
    Colour = 0x662089;
    HotAir = -0.0007f;
    Meltable = 1;
    Temperature = 140.0f;
    HighTemperature = 300.0f;
    HighTemperatureTransition = PT_ISOZ;
    Update = &Element_ISOZ::UpdateFunc;
}
