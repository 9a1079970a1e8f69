// The pass over the particles, and how each gets its colours.
#include "renderer/HeatColours.h"
#include "renderer/Renderer.h"
#include "simulation/Simulation.h"

#include <bit>
#include <cmath>

namespace {

/// Every angle here derives from a whole number, so the same few come back in each frame.
double Sine(double angle) {
    struct Entry {
        double angle;
        double sine;
    };
    constexpr int HashBits = 12;
    static constinit thread_local std::array<Entry, 1 << HashBits> recent{};
    const auto bits = std::bit_cast<std::uint64_t>(angle);
    Entry& entry = recent[bits * 0x9E3779B97F4A7C15 >> (64 - HashBits)];
    if (std::bit_cast<std::uint64_t>(entry.angle) != bits)
        entry = {angle, std::sin(std::bit_cast<double>(bits))};
    return entry.sine;
}

/// The pixel modes that are left to `DrawEffects`.
constexpr unsigned BeyondOnePixel =
    PMODE_BLOB | PMODE_GLOW | PMODE_BLUR | PMODE_SPARK | PMODE_FLARE | PMODE_LFLARE | EFFECT;

/// Kelvin below its high transition at which an element starts to glow.
constexpr float GlowRange = 800;

bool GlowsHot(const Element& element, float temp) {
    return element.Has(PROP_HOT_GLOW) && temp > element.HighTemperature - GlowRange;
}

void AddHotGlow(Rgba& colour, float temp, float highTemperature) {
    const float heat = temp > highTemperature
                           ? GlowRange
                           : ToInt(Rounded(Rounded(temp + GlowRange) - highTemperature));
    const double angle = heat * 3.1415 / (highTemperature + GlowRange);
    colour.R = ToInt(colour.R + 226 * Sine(angle));
    colour.G = ToInt(colour.G + 34 * Sine(4.55 * angle + 3.14));
    colour.B = ToInt(colour.B + 64 * Sine(2.22 * angle + 3.14));
}

/// Replaces what the render mode cannot draw by the next best thing. The order matters: fire that
/// has become a glow may go on to become a blended pixel.
int Degraded(int pixelMode, unsigned renderMode) {
    const auto fallBack = [&](int wanted, int substitute) {
        if (pixelMode & wanted & ~renderMode)
            pixelMode |= substitute;
    };
    fallBack(FIRE_ADD, PMODE_GLOW);
    fallBack(FIRE_BLEND, PMODE_BLUR);
    fallBack(PMODE_BLUR, PMODE_FLAT);
    fallBack(PMODE_GLOW, PMODE_BLEND);
    return (pixelMode | PMODE_BLOB) & renderMode;
}

/// Light adds up, which would falsify a colour that stands for a value.
int WithoutLight(int pixelMode) {
    constexpr int Light = FIREMODE | PMODE_GLOW;
    return pixelMode & Light ? (pixelMode & ~Light) | PMODE_BLUR : pixelMode;
}

void ShowValue(Look& look, Rgba colour) {
    look.colour = colour;
    look.pixelMode = look.pixelMode ? WithoutLight(look.pixelMode) : PMODE_FLAT;
}

Rgba LifeColour(int life) {
    const int band = life > 4 ? static_cast<int>(std::sqrt(life)) : life;
    const int grey = ToInt(100 * Sine(Rounded(0.4f * band)) + 128);
    return {grey, grey, grey};
}

void AddRipple(Look& look, float temp) {
    const double ripple = 16 * Sine(Rounded(0.05f * ToInt(Rounded(temp - 40))));
    for (int* channel : {&look.colour.R, &look.colour.G, &look.colour.B})
        *channel = ToInt(ripple + *channel);
    look.pixelMode = WithoutLight(look.pixelMode);
}

void Tint(Rgba& colour, Rgba paint) {
    const auto mix = [a = paint.A](int top, int low) { return (top * a + low * (255 - a)) >> 8; };
    colour = {mix(paint.R, colour.R), mix(paint.G, colour.G), mix(paint.B, colour.B), colour.A};
}

void Decorate(Look& look, Rgba paint, bool blackOnly) {
    if (blackOnly) {
        if (paint.A < 250 || std::max({paint.R, paint.G, paint.B}) > 5)
            return;
        paint = Black;
    }
    if (!(look.pixelMode & NO_DECO))
        Tint(look.colour, paint);
    if (look.pixelMode & DECO_FIRE)
        Tint(look.fire, paint);
}

void Limit(Rgba& colour) {
    if ((colour.R | colour.G | colour.B | colour.A) & ~0xFF)
        colour = {ClampToByte(colour.R), ClampToByte(colour.G), ClampToByte(colour.B),
                  ClampToByte(colour.A)};
}

void FeedFire(FireMap& fire, int x, int y, const Look& look) {
    int alpha = look.fire.A;
    if (alpha != 0 && (look.pixelMode & FIRE_BLEND)) {
        alpha /= 2;
        fire.Blend(x / BlockSize, y / BlockSize, look.fire.WithAlpha(alpha));
    }
    if (alpha != 0 && (look.pixelMode & FIRE_ADD))
        fire.Add(x / BlockSize, y / BlockSize, look.fire.WithAlpha(alpha / 8));
}

bool IsHiddenByEnergy(const Simulation& sim, int type, int x, int y) {
    return sim.energyMap[y][x] && !sim.elements[type].Has(TYPE_ENERGY) && !IsFigure(type);
}

} // namespace

inline Look Renderer::ElementLook(const PlacedParticle& placed) {
    const int type = placed.part.type;
    if (const auto& stored = graphicsCache[type])
        return *stored;

    const Element& element = world.elements[type];
    Look look = Look::Plain(element.Colour);
    if (colourMode & COLOUR_BASC)
        return look;
    if (scriptedElements[type] && scriptGraphics) {
        scriptGraphics(placed, look);
        return look;
    }
    const GraphicsContext context{world,    placed.part,        placed.x,
                                  placed.y, decorationsEnabled, graphicsCache};
    if (!element.Graphics || element.Graphics(context, look) == LookHolds::ForElement)
        graphicsCache[type] = look;
    return look;
}

inline void Renderer::Shade(const Particle& part, int type, Look& look) const {
    const Element& element = world.elements[type];
    if (GlowsHot(element, part.temp))
        AddHotGlow(look.colour, part.temp, element.HighTemperature);
    look.pixelMode = Degraded(look.pixelMode, renderMode);

    if (colourMode & COLOUR_HEAT) {
        look.fire = HeatColour(part.temp);
        ShowValue(look, look.fire);
    } else if (colourMode & COLOUR_LIFE) {
        ShowValue(look, LifeColour(part.life));
    } else if (colourMode & COLOUR_BASC) {
        look = Look::Plain(element.Colour);
    }

    if (part.dcolour >> 24 && decorationsEnabled && !(colourMode & ~COLOUR_GRAD))
        Decorate(look, Rgba::FromArgb(part.dcolour), blackDecorations);
    if (colourMode & COLOUR_GRAD)
        AddRipple(look, part.temp);
    Limit(look.colour);
    Limit(look.fire);
}

void Renderer::DrawParticles(Canvas& target) {
    DrawGrid(target);
    for (int index = 0; index <= world.lastActiveIndex; index++) {
        Particle& part = world.parts[index];
        const int type = part.type;
        if (!IsElementId(type))
            continue;
        const PlacedParticle placed{part, index, part.CellX(), part.CellY()};
        if (!InField(placed.x, placed.y) || IsHiddenByEnergy(world, type, placed.x, placed.y))
            continue;

        Look look = ElementLook(placed);
        Shade(part, type, look);
        if ((look.pixelMode & (EFFECT_LINES | PSPEC_STICKMAN)) && !DrawBody(target, placed, look))
            continue;

        Pixel& pixel = target.At(placed.x, placed.y);
        if (look.pixelMode & PMODE_FLAT)
            pixel = look.colour.ToPixel();
        if (look.pixelMode & PMODE_BLEND)
            pixel = Blended(pixel, look.colour);
        if (look.pixelMode & PMODE_ADD)
            pixel = Added(pixel, look.colour);
        if (look.pixelMode & BeyondOnePixel)
            DrawEffects(target, placed, look);
        FeedFire(fire, placed.x, placed.y, look);
    }
}
