/*
 * Sets up smoke as a gas whose `life` runs down until it dies, and which turns into fire above
 * 625, barely ten degrees over its starting temperature.
 */
#include "simulation/elements/gases/Gases.h"

Element_SMKE::Element_SMKE() : Element(Flame(SC_GAS)) {
    Identifier = "DEFAULT_PT_SMKE";
    Name = "SMKE";
    Description = "Smoke, created by fire.";
    Colour = 0x222222;
    State = ST_SOLID;
    Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
    Falldown = FALL_RIDUVA;
    Weight = 1;
    Temperature = 615.15f;
    HighTemperature = 625.0f;
    HighTemperatureTransition = PT_FIRE;
    Graphics = &GraphicsFunc;
}

LookHolds Element_SMKE::GraphicsFunc(const GraphicsContext& /*self*/, Look& look) {
    look.colour = {55, 55, 55};
    look.fire = look.colour.WithAlpha(75);
    look.pixelMode = FIRE_BLEND;
    // Nothing above reads the particle, so one look fits all smoke.
    return LookHolds::ForElement;
}
