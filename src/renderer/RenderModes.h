// The words that steer drawing, and the presets made of them. Preferences and scripts hold these
// values, so none may ever change.
#pragma once

#include "simulation/Look.h"

#include <span>
#include <string_view>
#include <vector>

// The groups of bits in a pixel mode, besides `PMODE`.
inline constexpr unsigned OPTIONS = 0xF000;
inline constexpr unsigned FIREMODE = 0xFF0000;
inline constexpr unsigned EFFECT = 0xFF000000;

// A render mode is the set of pixel-mode bits that it lets through.
namespace render_modes {
inline constexpr unsigned Always = OPTIONS | PSPEC_STICKMAN;
inline constexpr unsigned Mixed = Always | PMODE_BLEND | PMODE_ADD;
} // namespace render_modes
inline constexpr unsigned RENDER_EFFE =
    render_modes::Always | EFFECT | PMODE_SPARK | PMODE_FLARE | PMODE_LFLARE;
inline constexpr unsigned RENDER_FIRE = render_modes::Mixed | FIREMODE;
inline constexpr unsigned RENDER_GLOW = render_modes::Mixed | PMODE_GLOW;
inline constexpr unsigned RENDER_BLUR = render_modes::Mixed | PMODE_BLUR;
inline constexpr unsigned RENDER_BLOB = render_modes::Mixed | PMODE_BLOB;
inline constexpr unsigned RENDER_BASC = render_modes::Mixed | PMODE_FLAT | EFFECT_LINES;
inline constexpr unsigned RENDER_NONE = render_modes::Always | PMODE_FLAT;

// Of heat, life and basic, the first that is set applies. The gradient goes on top of any.
inline constexpr unsigned COLOUR_DEFAULT = 0;
inline constexpr unsigned COLOUR_HEAT = 0x1;
inline constexpr unsigned COLOUR_LIFE = 0x2;
inline constexpr unsigned COLOUR_GRAD = 0x4; ///< a ripple that follows temperature
inline constexpr unsigned COLOUR_BASC = 0x8; ///< flat pixels in the element's colour

inline constexpr unsigned DISPLAY_AIRC = 0x1;  ///< velocity and pressure combined
inline constexpr unsigned DISPLAY_AIRP = 0x2;  ///< pressure
inline constexpr unsigned DISPLAY_AIRV = 0x4;  ///< velocity
inline constexpr unsigned DISPLAY_AIRH = 0x8;  ///< air heat
inline constexpr unsigned DISPLAY_AIR = 0xF;   ///< the mask of the bits above
inline constexpr unsigned DISPLAY_WARP = 0x10; ///< gravity lensing
inline constexpr unsigned DISPLAY_PERS = 0x20; ///< fading trails
inline constexpr unsigned DISPLAY_EFFE = 0x40; ///< known to scripts; draws nothing

struct RenderPreset {
    std::string_view Caption;
    std::vector<unsigned> RenderModes;
    std::vector<unsigned> DisplayModes;
    unsigned ColourMode = COLOUR_DEFAULT;
};

/// Indices into `RenderPresets`.
enum PresetId : int {
    PRESET_ALT_VELOCITY,
    PRESET_VELOCITY,
    PRESET_PRESSURE,
    PRESET_PERSISTENT,
    PRESET_FIRE,
    PRESET_BLOB,
    PRESET_HEAT,
    PRESET_FANCY,
    PRESET_NOTHING,
    PRESET_HEAT_GRADIENT,
    PRESET_LIFE_GRADIENT,
};
inline constexpr int RenderPresetCount = PRESET_LIFE_GRADIENT + 1;

std::span<const RenderPreset, RenderPresetCount> RenderPresets();
