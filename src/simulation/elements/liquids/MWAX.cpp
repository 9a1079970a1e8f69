/*
 * Sets up molten wax, which starts only about five degrees above the point where it hardens into
 * WAX, and turns into fire above 673. Both changes come from thresholds, with no update.
 */
#include "simulation/elements/liquids/Liquids.h"

Element_MWAX::Element_MWAX() : Element(Liquid()) {
    Identifier = "DEFAULT_PT_MWAX";
    Name = "MWAX";
    Description = "Liquid Wax. Hardens into WAX at 45 degrees.";
    Colour = 0xE0E0AA;
    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.95f;
    Loss = 0.8f;
    Gravity = 0.15f;
    HotAir = 0.000001f;
    Flammable = 5;
    Hardness = 2;
    Weight = 25;
    Temperature = 323.15f;
    HeatConduct = 44;
    LowTemperature = 318.0f;
    LowTemperatureTransition = PT_WAX;
    HighTemperature = 673.0f;
    HighTemperatureTransition = PT_FIRE;
}
