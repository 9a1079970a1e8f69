/*
 * Sets up the liquid BIZR and the behaviour that its gas and solid forms share. An update stains
 * neighbours with the particle's decoration colour and turns a photon on its own cell into an
 * electron. Drawing takes its colour from the spectrum in `ctype` and adds a glow that grows with
 * speed.
 */
#include "simulation/elements/liquids/Liquids.h"

#include "simulation/Spectrum.h"

#include <cmath>

namespace {

// Mixes the four bytes one by one, so that none carries into the next. A byte of 200 stained with
// 100 keeps 190 and gains 5, which makes 195; repeated stains bring it closer to the stain.
std::uint32_t StainedWith(std::uint32_t decoration, std::uint32_t stain) {
    constexpr float Kept = 0.95f;
    constexpr float Gained = 1.0f - Kept;
    std::uint32_t mixed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float gained = Rounded(float(stain >> shift & 0xFF) * Gained);
        const float kept = Rounded(float(decoration >> shift & 0xFF) * Kept);
        mixed |= std::uint32_t(Rounded(gained + kept)) << shift;
    }
    return mixed;
}

} // namespace

Element_BIZR::Element_BIZR() : Element(Liquid()) {
    Identifier = "DEFAULT_PT_BIZR";
    Name = "BIZR";
    Description = "Bizarre... contradicts the normal state changes. Paints other elements with its "
                  "deco color.";
    Colour = 0x00FF77;
    LowTemperature = 100.0f;
    LowTemperatureTransition = PT_BIZRG;
    HighTemperature = 400.0f;
    HighTemperatureTransition = PT_BIZRS;
    Update = &UpdateFunc;
    Graphics = &GraphicsFunc;
}

int Element_BIZR::UpdateFunc(UpdateContext& self) {
    // Without this test, a particle with no decoration would fade that of its neighbours towards
    // zero.
    if (self.part.dcolour) {
        self.ForEachNeighbour<2>([&](Neighbour other) {
            if (!IsOneOf(other.type, PT_BIZR, PT_BIZRG, PT_BIZRS))
                other.part.dcolour = StainedWith(other.part.dcolour, self.part.dcolour);
        });
    }
    const auto light = self.NeighbourAt<Layer::Energy>(0, 0);
    // `ctype` is cleared only once the change has succeeded, so the photon's spectrum is not left
    // on the electron.
    if (light && light->type == PT_PHOT && self.sim.PartChangeType(*light, PT_ELEC))
        light->part.ctype = 0;
    return 0;
}

LookHolds Element_BIZR::GraphicsFunc(const GraphicsContext& self, Look& look) {
    // Dividing last makes this a little brighter than a photon of the same spectrum.
    const Rgba bits = SpectrumStrengths(self.part.ctype);
    const auto scaled = [&](int count) {
        // The 1 keeps the divisor above zero when the spectrum is empty.
        return count * SpectrumBrightness / (bits.R + bits.G + bits.B + 1);
    };
    look.colour = {scaled(bits.R), scaled(bits.G), scaled(bits.B)};
    look.pixelMode |= PMODE_BLUR;

    const float speed = std::abs(self.part.vx) + std::abs(self.part.vy);
    if (speed > 0) {
        // The division is between integers: a channel of 204 gives 40, and a speed of 2 then makes
        // 80.
        const auto glow = [&](int channel) { return ToInt(Rounded(speed * float(channel / 5))); };
        look.fire = {glow(look.colour.R), glow(look.colour.G), glow(look.colour.B), 255};
        look.pixelMode |= FIRE_ADD;
    }
    return LookHolds::ForParticle;
}
