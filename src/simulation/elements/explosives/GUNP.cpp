/*
 * Defines a light explosive powder through its values alone; the constructor sets no update
 * function, and heat past 673 kelvin turns it into PT_FIRE.
 */
#include "simulation/elements/explosives/Explosives.h"

Element_GUNP::Element_GUNP() : Element(LightRiduva(SC_EXPLOSIVE)) {
    Identifier = "DEFAULT_PT_GUNP";
    Name = "GUN";
    Description = "Explosive grains. Light dust, explodes on contact with fire or spark.";
    Colour = 0xC0C0D0;
    AirLoss = 0.94f;
    Collision = -0.1f;
    Flammable = 600;
    Explosive = 1;
    Hardness = 10;
    HeatConduct = 97;
    HighTemperature = 673.0f;
    HighTemperatureTransition = PT_FIRE;
}
