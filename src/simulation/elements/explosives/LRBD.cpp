/*
 * Defines the molten form of PT_RBDM. It sets below 311 kelvin while the solid melts above 312,
 * and that gap keeps matter near the limit from flipping back and forth. It starts at 340.15,
 * already liquid.
 */
#include "simulation/elements/explosives/Explosives.h"

Element_LRBD::Element_LRBD() : Element(Liquid(SC_EXPLOSIVE)) {
    Identifier = "DEFAULT_PT_LRBD";
    Name = "LRBD";
    Description = "Liquid Rubidium.";
    Colour = 0xAAAAAA;
    Properties |= PROP_CONDUCTS | PROP_LIFE_DEC;
    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.95f;
    Loss = 0.8f;
    Gravity = 0.15f;
    HotAir = 0.000001f;
    Flammable = 1000;
    Explosive = 1;
    Hardness = 2;
    Weight = 45;
    Temperature = 340.15f;
    HeatConduct = 170;
    LowTemperature = 311.0f;
    LowTemperatureTransition = PT_RBDM;
    HighTemperature = 961.0f;
    HighTemperatureTransition = PT_FIRE;
}
