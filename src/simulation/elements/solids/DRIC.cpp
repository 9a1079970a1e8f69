/*
 * Defines dry ice as a fixed solid created at 172.65, which turns straight into PT_CO2 above
 * 195.65.
 */
#include "simulation/elements/solids/Solids.h"

Element_DRIC::Element_DRIC() : Element(FixedSolid()) {
    Identifier = "DEFAULT_PT_DRIC";
    Name = "DRIC";
    Description = "Dry Ice, formed when CO2 is cooled.";
    Colour = 0xE0E0E0;
    HotAir = -0.0005f;
    Hardness = 20;
    Temperature = 172.65f;
    HeatConduct = 2;
    HighTemperature = 195.65f;
    HighTemperatureTransition = PT_CO2;
}
