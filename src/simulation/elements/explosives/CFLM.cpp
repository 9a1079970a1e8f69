/*
 * Sets up cold flame and draws it from a colour ramp worked out at compile time, with half the
 * particle's life choosing the shade.
 */
#include "simulation/elements/explosives/Explosives.h"

#include "simulation/elements/common/Burning.h"

namespace {

constexpr auto ColdFlameColours = [] {
    constexpr Rgba Stops[] = {
        {0, 0, 0}, {33, 31, 78}, {64, 89, 138}, {84, 150, 174}, {94, 193, 196}};
    constexpr int Spacing = 50;

    std::array<Pixel, FlameShades> ramp{};
    for (int shade = 0; shade < FlameShades; ++shade) {
        const int leg = shade / Spacing;
        // The last leg may be shorter, so that the final shade lands exactly on a stop. Five stops
        // make four legs, so FlameShades can be at most 200; beyond that the index leaves `Stops`
        // and the build fails.
        const int length = std::min(Spacing, FlameShades - 1 - leg * Spacing);
        const auto mix = [&](int Rgba::*channel) {
            const int from = Stops[leg].*channel;
            // Shade 25 is halfway to the second stop: 16, 15, 39.
            return from + (Stops[leg + 1].*channel - from) * (shade % Spacing) / length;
        };
        ramp[shade] = Rgba{mix(&Rgba::R), mix(&Rgba::G), mix(&Rgba::B)}.ToPixel();
    }
    return ramp;
}();

} // namespace

Element_CFLM::Element_CFLM() : Element(Flame()) {
    Identifier = "DEFAULT_PT_HFLM";
    Name = "CFLM";
    Description = "Sub-zero flame.";
    Colour = 0x8080FF;
    HotAir = 0.0005f;
    Temperature = 0;
    Graphics = &GraphicsFunc;
}

LookHolds Element_CFLM::GraphicsFunc(const GraphicsContext& self, Look& look) {
    return ShadeFlame(look, ColdFlameColours, self.part.life / 2, FIRE_ADD);
}
