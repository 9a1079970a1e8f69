/*
 * Sets up plasma as a flame-like gas that runs fire's update and adds only its own drawing, which
 * picks a colour from a gradient by the particle's `life`.
 */
#include "simulation/elements/gases/Gases.h"

#include "graphics/Graphics.h"
#include "simulation/elements/common/Burning.h"
#include "simulation/elements/explosives/Explosives.h"

Element_PLSM::Element_PLSM() : Element(Flame(SC_GAS)) {
    Identifier = "DEFAULT_PT_PLSM";
    Name = "PLSM";
    Description = "Plasma, extremely hot.";
    Colour = 0xBB99FF;
    State = ST_NONE;
    Diffusion = 0.3f;
    Hardness = 0;
    Weight = 1;
    Temperature = 10273.15f;
    HeatConduct = 5;
    Update = &Element_FIRE::UpdateFunc;
    Graphics = &GraphicsFunc;
}

LookHolds Element_PLSM::GraphicsFunc(const GraphicsContext& self, Look& look) {
    // Static, so the gradient is built once, on the first call, and then read by later calls.
    static const std::vector<Pixel> plasmaGradient = ::Graphics::GenerateGradient(
        {{0.0f, 0x000000}, {0.25f, 0x301040}, {0.5f, 0x301060}, {0.9f, 0xAFFFFF}, {1.0f, 0xAFFFFF}},
        FlameShades);
    return ShadeFlame(look, plasmaGradient, self.part.life, FIRE_ADD | PMODE_ADD | PMODE_GLOW);
}
