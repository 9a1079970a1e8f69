/*
 * Sets up a liquid that two stresses turn into something else: pressure above 0.5 gives PT_PSTS,
 * and heat above 747 K gives PT_BRCK.
 */
#include "simulation/elements/liquids/Liquids.h"

Element_PSTE::Element_PSTE() : Element(Liquid()) {
    Identifier = "DEFAULT_PT_PSTE";
    Name = "PSTE";
    Description = "Colloid, Hardens under pressure.";
    Colour = 0xAA99AA;
    Weight = 31;
    Temperature = 293.15f;
    HighPressure = 0.5f;
    HighPressureTransition = PT_PSTS;
    HighTemperature = 747.0f;
    HighTemperatureTransition = PT_BRCK;
}
