/*
 * Defines a liquid explosive by its values alone. `Explosive` holds ExplodesUnderPressure where
 * PT_GUNP has a plain 1, and heat past 673 kelvin turns it into PT_FIRE.
 */
#include "simulation/elements/explosives/Explosives.h"

Element_NITR::Element_NITR() : Element(Liquid(SC_EXPLOSIVE)) {
    Identifier = "DEFAULT_PT_NITR";
    Name = "NITR";
    Description = "Nitroglycerin. Pressure sensitive explosive. Mix with CLST to make TNT.";
    Colour = 0x20E010;
    Advection = 0.5f;
    AirDrag = 0.02f;
    AirLoss = 0.92f;
    Loss = 0.97f;
    Gravity = 0.2f;
    Flammable = 1000;
    Explosive = ExplodesUnderPressure;
    Hardness = 3;
    Weight = 23;
    HeatConduct = 50;
    HighTemperature = 673.0f;
    HighTemperatureTransition = PT_FIRE;
}
