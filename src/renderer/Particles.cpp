// The pass over the particles, and how each gets its colours.
#include "renderer/HeatColours.h"
#include "renderer/Renderer.h"
#include "simulation/Simulation.h"

#include <cmath>
#include <tuple>

namespace {

/// `Function(step, parameters...)`, recalled from the last time where possible. The colours below
/// are sines of whole numbers, and the same few hundred come back in every frame.
template <auto Function, typename... Parameters>
const auto& Recalled(int step, Parameters... parameters) {
    struct Entry {
        bool known;
        std::tuple<int, Parameters...> arguments;
        decltype(Function(step, parameters...)) result;
    };
    // There is one such table for each function and thread, so no locking is needed. It starts
    // zeroed, with no entry known.
    static constinit thread_local std::array<Entry, 1024> recent{};
    // The cast keeps negative steps in range: -1 lands in slot 1023.
    Entry& entry = recent[unsigned(step) % recent.size()];
    const std::tuple arguments(step, parameters...);
    // Steps 1024 apart share a slot, so all arguments are compared and the newcomer replaces the
    // old entry. A returned reference therefore holds its value only until a later call claims the
    // slot.
    if (!entry.known || entry.arguments != arguments) [[unlikely]]
        entry = {true, arguments, Function(step, parameters...)};
    return entry.result;
}

/// The pixel modes that are left to `DrawEffects`.
constexpr unsigned BeyondOnePixel =
    PMODE_BLOB | PMODE_GLOW | PMODE_BLUR | PMODE_SPARK | PMODE_FLARE | PMODE_LFLARE | EFFECT;

/// Kelvin below its high transition at which an element starts to glow.
constexpr float GlowRange = 800;

bool GlowsHot(const Element& element, float temp) {
    return element.Has(PROP_HOT_GLOW) && temp > element.HighTemperature - GlowRange;
}

/// What red, green and blue gain at `heat` kelvin into the glow's range.
std::array<double, 3> HotGlow(int heat, float highTemperature) {
    // For a transition at 1000 K and a particle at 600 K, `heat` is 400, the angle about 0.7 and
    // the gain in red about 145. Green and blue start near zero and first turn negative, so the
    // sum may leave the byte range until `Limit` runs.
    const double angle = heat * 3.1415 / (highTemperature + GlowRange);
    return {226 * std::sin(angle), 34 * std::sin(4.55 * angle + 3.14),
            64 * std::sin(2.22 * angle + 3.14)};
}

void AddHotGlow(Rgba& colour, float temp, float highTemperature) {
    // Above the transition the glow stays at its final value instead of running on through the
    // sines.
    const int heat = ToInt(
        temp > highTemperature ? GlowRange : Rounded(Rounded(temp + GlowRange) - highTemperature));
    const auto& [red, green, blue] = Recalled<HotGlow>(heat, highTemperature);
    colour = {ToInt(colour.R + red), ToInt(colour.G + green), ToInt(colour.B + blue), colour.A};
}

/// Replaces what the render mode cannot draw by the next best thing. The order matters: fire that
/// has become a glow may go on to become a blended pixel.
int Degraded(int pixelMode, unsigned renderMode) {
    // Adds the substitute if any wanted bit is missing from the render mode. The wanted bits
    // themselves go only in the final mask.
    const auto fallBack = [&](int wanted, int substitute) {
        if (pixelMode & wanted & ~renderMode)
            pixelMode |= substitute;
    };
    fallBack(FIRE_ADD, PMODE_GLOW);
    fallBack(FIRE_BLEND, PMODE_BLUR);
    fallBack(PMODE_BLUR, PMODE_FLAT);
    fallBack(PMODE_GLOW, PMODE_BLEND);
    // The blob bit is offered to every particle, so a render mode that includes it turns them all
    // into blobs.
    return (pixelMode | PMODE_BLOB) & renderMode;
}

/// Light adds up, which would falsify a colour that stands for a value.
int WithoutLight(int pixelMode) {
    constexpr int Light = FIREMODE | PMODE_GLOW;
    return pixelMode & Light ? (pixelMode & ~Light) | PMODE_BLUR : pixelMode;
}

// Runs after `Degraded`, so the blur or flat bit set here is drawn even if the render mode lacks
// it. A particle left with no mode becomes flat, since its value would otherwise not show.
void ShowValue(Look& look, Rgba colour) {
    look.colour = colour;
    look.pixelMode = look.pixelMode ? WithoutLight(look.pixelMode) : PMODE_FLAT;
}

int LifeGrey(int band) {
    return ToInt(100 * std::sin(double{Rounded(0.4f * band)}) + 128);
}

// The root widens the bands for long lives: 100 falls into band 10, a grey of about 52. Small and
// negative lives are used directly, so the root never sees a negative number.
Rgba LifeColour(int life) {
    const int grey = Recalled<LifeGrey>(life > 4 ? static_cast<int>(std::sqrt(life)) : life);
    return {grey, grey, grey};
}

double Ripple(int kelvin) {
    return 16 * std::sin(double{Rounded(0.05f * kelvin)});
}

// Shifts the channels by up to 16 either way, repeating about every 126 kelvin. Unlike
// `ShowValue`, it leaves a particle without a mode undrawn.
void AddRipple(Look& look, float temp) {
    const double ripple = Recalled<Ripple>(ToInt(Rounded(temp - 40)));
    for (int* channel : {&look.colour.R, &look.colour.G, &look.colour.B})
        *channel = ToInt(ripple + *channel);
    look.pixelMode = WithoutLight(look.pixelMode);
}

bool IsDecorated(const Particle& part) {
    return Rgba::FromArgb(part.dcolour).A != 0;
}

// Shifting by 8 divides by 256, not 255, so even opaque paint loses a little: 200 becomes 199. The
// alpha of `colour` is kept.
void Tint(Rgba& colour, Rgba paint) {
    const auto mix = [a = paint.A](int top, int low) { return (top * a + low * (255 - a)) >> 8; };
    colour = {mix(paint.R, colour.R), mix(paint.G, colour.G), mix(paint.B, colour.B), colour.A};
}

// With `blackOnly`, paint counts only if nearly opaque and nearly black: {5, 5, 5} at alpha 250
// passes and is taken as pure black, while a channel of 6 is ignored.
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
    // One test finds both kinds of overflow, because negative numbers have high bits set as well.
    if ((colour.R | colour.G | colour.B | colour.A) & ~0xFF)
        colour = {ClampToByte(colour.R), ClampToByte(colour.G), ClampToByte(colour.B),
                  ClampToByte(colour.A)};
}

// Halving for the blend carries over to the addition. With both bits, an alpha of 200 blends at
// 100 and adds at 12; with `FIRE_ADD` alone it adds at 25.
void FeedFire(FireMap& fire, int x, int y, const Look& look) {
    int alpha = look.fire.A;
    if (alpha != 0 && (look.pixelMode & FIRE_BLEND)) {
        alpha /= 2;
        fire.Blend(x / BlockSize, y / BlockSize, look.fire.WithAlpha(alpha));
    }
    if (alpha != 0 && (look.pixelMode & FIRE_ADD))
        fire.Add(x / BlockSize, y / BlockSize, look.fire.WithAlpha(alpha / 8));
}

// Energy hides ordinary matter in its cell, but neither other energy particles nor figures.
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
    // Scripted looks are not stored, so the script is asked again for each particle.
    if (scriptedElements[type] && scriptGraphics) {
        scriptGraphics(placed, look);
        return look;
    }
    const GraphicsContext context{world,    placed.part,        placed.x,
                                  placed.y, decorationsEnabled, graphicsCache};
    // Only a look that holds for the whole element may be stored. It is stored unshaded, because
    // `Shade` depends on the particle and the modes.
    if (!element.Graphics || element.Graphics(context, look) == LookHolds::ForElement)
        graphicsCache[type] = look;
    return look;
}

// The order counts: values replace the glowing colour, paint and ripple go on top, and limiting
// comes last because the glow and the ripple can leave the byte range.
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

    // Paint would falsify a displayed value, so any colour mode other than the gradient rules it
    // out.
    if (IsDecorated(part) && decorationsEnabled && !(colourMode & ~COLOUR_GRAD))
        Decorate(look, Rgba::FromArgb(part.dcolour), blackDecorations);
    if (colourMode & COLOUR_GRAD)
        AddRipple(look, part.temp);
    Limit(look.colour);
    Limit(look.fire);
}

[[gnu::always_inline]] inline void Renderer::DrawLook(Canvas& target, const PlacedParticle& placed,
                                                      const Look& look) {
    // The bits combine, and later steps build on the pixel left by earlier ones: flat overwrites,
    // then blending and adding work on the result.
    const int mode = look.pixelMode;
    Pixel& pixel = target.At(placed.x, placed.y);
    if (mode & PMODE_FLAT)
        pixel = look.colour.ToPixel();
    if (mode & PMODE_BLEND)
        pixel = Blended(pixel, look.colour);
    if (mode & PMODE_ADD)
        pixel = Added(pixel, look.colour);
    if (mode & BeyondOnePixel)
        DrawEffects(target, placed, look);
    if (mode & FIREMODE)
        FeedFire(fire, placed.x, placed.y, look);
}

void Renderer::DrawParticles(Canvas& target) {
    DrawGrid(target);

    // Most particles are typical of their element, and their look is shaded once for all of them.
    StoredLooks typicalLooks{};
    const bool showsValues = colourMode & (COLOUR_HEAT | COLOUR_LIFE | COLOUR_GRAD);
    Simulation& sim = world;
    // `lastActiveIndex` is itself in use, hence `<=`. Slots without a valid element are skipped.
    for (int index = 0; index <= sim.lastActiveIndex; index++) {
        Particle& part = sim.parts[index];
        const int type = part.type;
        if (!IsElementId(type))
            continue;
        const int x = part.CellX();
        const int y = part.CellY();
        if (!InField(x, y) || IsHiddenByEnergy(sim, type, x, y))
            continue;

        // These are the conditions under which `Shade` reads nothing from the particle itself, so
        // its result can be shared.
        const bool typical =
            !showsValues && !IsDecorated(part) && !GlowsHot(sim.elements[type], part.temp);
        if (typical && typicalLooks[type]) {
            DrawLook(target, {part, index, x, y}, *typicalLooks[type]);
            continue;
        }

        const PlacedParticle placed{part, index, x, y};
        Look look = ElementLook(placed);
        Shade(part, type, look);
        // Bodies are kept out of `typicalLooks`, since the shortcut above would skip `DrawBody`.
        // When that returns false, nothing more is drawn for the particle.
        if (look.pixelMode & (EFFECT_LINES | PSPEC_STICKMAN)) {
            if (!DrawBody(target, placed, look))
                continue;
        } else if (typical && graphicsCache[type]) {
            // A filled cache entry proves that the look holds for the element. The shaded copy
            // lasts for this pass only, so a changed mode takes effect in the next.
            typicalLooks[type] = look;
        }
        DrawLook(target, placed, look);
    }
}
