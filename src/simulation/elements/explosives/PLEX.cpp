/*
 * Defines a solid charge with the same pressure trigger, flammability and 673 kelvin limit as the
 * liquid PT_NITR.
 */
#include "simulation/elements/explosives/Explosives.h"

Element_PLEX::Element_PLEX() : Element(SolidCharge()) {
    Identifier = "DEFAULT_PT_PLEX";
    Name = "C-4";
    Description = "Solid pressure sensitive explosive.";
    Colour = 0xD080E0;
    Flammable = 1000;
    Explosive = ExplodesUnderPressure;
    Meltable = 50;
    HighTemperature = 673.0f;
    HighTemperatureTransition = PT_FIRE;
}
