// The colours that players lay over particles.
#include "simulation/Simulation.h"
#include "simulation/Walks.h"

#include <cstdlib>

namespace {

int NearestByte(float value) {
    return ClampToByte(ToInt(Rounded(Rounded(value) + 0.5f)));
}

float Fraction(int channel) {
    constexpr float PerStep = 1.0f / 255;
    return Rounded(channel * PerStep);
}

/// Changes red, green and blue by `combine(current, step)`, both as fractions of full intensity.
Rgba Tinted(Rgba current, Rgba colour, auto combine) {
    // A single pass moves a channel by at most a hundredth of full intensity. Adding opaque 255 to
    // a channel at 100 gives 102.55, stored as 103.
    constexpr float StrongestStep = 0.01f;
    const auto tint = [&](int own, int painted) {
        const float step = Rounded(Fraction(colour.A) * Rounded(Fraction(painted) * StrongestStep));
        return NearestByte(Rounded(combine(Fraction(own), step)) * 255);
    };
    // The alpha of the existing decoration is kept; the painted alpha only scales the step.
    return {tint(current.R, colour.R), tint(current.G, colour.G), tint(current.B, colour.B),
            current.A};
}

/// The average decoration in the four corners of the 5 x 5 cells around (x, y).
Rgba Smudged(const Simulation& sim, int x, int y, Rgba current) {
    Rgba sum{0, 0, 0, 0};
    int count = 0;
    WalkBox(Area::Around({x, y}, {2, 2}), AllCells, [&](int i, int j) {
        const MapEntry entry = sim.pmap[j][i];
        // Only offsets adding up to 3 or 4 remain, which is three cells in each corner.
        // Undecorated particles are left out of the count too, so they don't darken the mean.
        if (std::abs(i - x) + std::abs(j - y) < 3 || !entry || !sim.parts[entry.Index()].dcolour)
            return;
        const Rgba other = Rgba::FromArgb(sim.parts[entry.Index()].dcolour);
        sum = {sum.R + other.R, sum.G + other.G, sum.B + other.B, sum.A + other.A};
        ++count;
    });
    // Also keeps the mean from dividing by zero.
    if (count == 0)
        return current;

    // Colour thins out as it is dragged onto bare particles.
    const float fading = current.ToArgb() == 0 ? 3.0f : 0.0f;
    const auto mean = [count](int total) { return static_cast<float>(total) / count; };
    // On a bare particle a mean alpha of 100 becomes 97, and one below 3 is held at 0.
    return {NearestByte(mean(sum.R)), NearestByte(mean(sum.G)), NearestByte(mean(sum.B)),
            NearestByte(mean(sum.A) - fading)};
}

Rgba Decorated(const Simulation& sim, int x, int y, Rgba current, Rgba colour, int mode) {
    switch (mode) {
    case DECO_DRAW:
        return {ClampToByte(colour.R), ClampToByte(colour.G), ClampToByte(colour.B),
                ClampToByte(colour.A)};
    case DECO_ADD: return Tinted(current, colour, std::plus<float>());
    case DECO_SUBTRACT: return Tinted(current, colour, std::minus<float>());
    case DECO_MULTIPLY:
        // The step is added to 1, so a black channel of the paint leaves its channel unchanged
        // here and in the division below.
        return Tinted(current, colour, [](float own, float by) { return own * Rounded(1 + by); });
    case DECO_DIVIDE:
        return Tinted(current, colour, [](float own, float by) { return own / Rounded(1 + by); });
    case DECO_SMUDGE: return Smudged(sim, x, y, current);
    case DECO_CLEAR: return Rgba::FromArgb(0);
    default: return current;
    }
}

} // namespace

// Cells without a particle are passed over, since the colour is stored in the particle.
void Simulation::DecoPoint(int x, int y, Rgba colour, int mode) {
    if (Particle* part = ParticleAt(x, y))
        part->dcolour =
            Decorated(*this, x, y, Rgba::FromArgb(part->dcolour), colour, mode).ToArgb();
}

// Points are changed one after another in place, so smudging reads neighbours that the same pass
// may already have altered.
void Simulation::DecoBrush(int x, int y, Rgba colour, int mode, const Brush* brush) {
    WalkBrush(brush, {x, y}, [&](int i, int j) { DecoPoint(i, j, colour, mode); });
}

void Simulation::DecoLine(int x1, int y1, int x2, int y2, Rgba colour, int mode,
                          const Brush* brush) {
    WalkStroke({x1, y1}, {x2, y2}, CornersFor(brush, Corners::FilledPastEnd),
               [&](int x, int y) { DecoBrush(x, y, colour, mode, brush); });
}

void Simulation::DecoBox(int x1, int y1, int x2, int y2, Rgba colour, int mode) {
    WalkBox(Area::Between(x1, y1, x2, y2), AllCells,
            [&](int x, int y) { DecoPoint(x, y, colour, mode); });
}
