/*
 * Sets up lava as a heavy liquid that runs fire's update and is drawn brighter the more `life` it
 * has left.
 */
#include "simulation/elements/liquids/Liquids.h"

#include "simulation/elements/explosives/Explosives.h"

#include <algorithm>

Element_LAVA::Element_LAVA() : Element(Liquid()) {
    Identifier = "DEFAULT_PT_LAVA";
    Name = "LAVA";
    Description = "Molten lava. Ignites flammable materials. Generated when metals and other "
                  "materials melt, solidifies when cold.";
    Colour = 0xE05010;
    Properties |= PROP_LIFE_DEC;
    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.95f;
    Loss = 0.8f;
    Gravity = 0.15f;
    HotAir = 0.0003f;
    Hardness = 2;
    Weight = 45;
    Temperature = 1795.15f;
    HeatConduct = 60;
    // This lies above the starting temperature, so even fresh lava is in the range of the special
    // transition.
    LowTemperature = 3695.0f;
    LowTemperatureTransition = SpecialTransition;
    Update = &Element_FIRE::UpdateFunc;
    Graphics = &GraphicsFunc;
}

LookHolds Element_LAVA::GraphicsFunc(const GraphicsContext& self, Look& look) {
    const int heat = self.part.life;
    // A `life` of 0 gives 224, 80, 16. Red reaches its cap at 16, green at 112 and blue at 224, so
    // hot lava shifts from red towards a pale yellow.
    look.colour = {std::min(2 * heat + 224, 255), std::min(heat + 80, 192),
                   std::min(heat / 2 + 16, 128)};
    look.fire = look.colour.WithAlpha(40);
    look.pixelMode |= FIRE_ADD | PMODE_BLUR;
    return LookHolds::ForParticle;
}
