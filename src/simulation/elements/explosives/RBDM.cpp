/*
 * Defines the solid, conducting form of PT_LRBD. Its melting point of 312 kelvin must stay above
 * the liquid's freezing point of 311.
 */
#include "simulation/elements/explosives/Explosives.h"

Element_RBDM::Element_RBDM() : Element(FixedConductor(SC_EXPLOSIVE)) {
    Identifier = "DEFAULT_PT_RBDM";
    Name = "RBDM";
    Description = "Rubidium. Explosive, especially on contact with water. Low melting point.";
    Colour = 0xCCCCCC;
    Flammable = 1000;
    Explosive = 1;
    Meltable = 50;
    HeatConduct = 240;
    HighTemperature = 312.0f;
    HighTemperatureTransition = PT_LRBD;
}
