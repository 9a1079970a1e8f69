// How a particle is to be drawn: what an element's graphics function tells the renderer.
#pragma once

#include "simulation/ElementIds.h"
#include "util/Colour.h"

#include <array>
#include <optional>

class Simulation;
struct Particle;

// The bits of `Look::pixelMode`.
inline constexpr int PMODE_NONE = 0;
inline constexpr int PMODE_FLAT = 0x1;
inline constexpr int PMODE_BLOB = 0x2;
inline constexpr int PMODE_BLUR = 0x4;
inline constexpr int PMODE_GLOW = 0x8;
inline constexpr int PMODE_SPARK = 0x10;
inline constexpr int PMODE_FLARE = 0x20;
inline constexpr int PMODE_LFLARE = 0x40;
inline constexpr int PMODE_ADD = 0x80;
inline constexpr int PMODE_BLEND = 0x100;
inline constexpr int PSPEC_STICKMAN = 0x200;
inline constexpr int PMODE = 0xFFF; ///< the mask of the bits above
inline constexpr int NO_DECO = 0x1000;
inline constexpr int DECO_FIRE = 0x2000;
inline constexpr int FIRE_ADD = 0x10000;
inline constexpr int FIRE_BLEND = 0x20000;
inline constexpr int EFFECT_GRAVIN = 0x1000000;
inline constexpr int EFFECT_GRAVOUT = 0x2000000;
inline constexpr int EFFECT_LINES = 0x4000000;
inline constexpr int EFFECT_DBGLINES = 0x8000000;

/// Channels may leave 0..255; the renderer limits them.
struct Look {
    int pixelMode = PMODE_FLAT;
    Rgba colour;
    Rgba fire{0, 0, 0, 0};

    /// What every graphics function starts from.
    static constexpr Look Plain(Pixel elementColour) {
        return {.colour = Rgba::FromPixel(elementColour)};
    }

    bool operator==(const Look&) const = default;
};

/// A look that holds for the element is stored, and its graphics function is not called again.
enum class LookHolds { ForParticle, ForElement };

/// By element id.
using StoredLooks = std::array<std::optional<Look>, PT_NUM>;

struct GraphicsContext {
    const Simulation& sim;
    Particle& part; ///< its type is an element id; a filter writes to it while being drawn
    int x;
    int y;
    bool decorationsEnabled;
    StoredLooks& storedLooks; ///< the renderer's; a pipe shows its cargo through them
};
