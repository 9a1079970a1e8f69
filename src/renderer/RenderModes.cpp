/*
 * Holds the display presets in one table, built on the first call and valid until the program
 * ends.
 */
#include "renderer/RenderModes.h"

std::span<const RenderPreset, RenderPresetCount> RenderPresets() {
    // The order must match `PresetId`, whose values are indices into this table. The span's fixed
    // size makes a missing or surplus entry a compile error.
    static const RenderPreset presets[] = {
        {"Alternative Velocity Display", {RENDER_EFFE, RENDER_BASC}, {DISPLAY_AIRC}},
        {"Velocity Display", {RENDER_EFFE, RENDER_BASC}, {DISPLAY_AIRV}},
        {"Pressure Display", {RENDER_EFFE, RENDER_BASC}, {DISPLAY_AIRP}},
        {"Persistent Display", {RENDER_EFFE, RENDER_BASC}, {DISPLAY_PERS}},
        {"Fire Display", {RENDER_FIRE, RENDER_EFFE, RENDER_BASC}, {}},
        {"Blob Display", {RENDER_FIRE, RENDER_EFFE, RENDER_BLOB}, {}},
        {"Heat Display", {RENDER_BASC}, {DISPLAY_AIRH}, COLOUR_HEAT},
        {"Fancy Display",
         {RENDER_FIRE, RENDER_GLOW, RENDER_BLUR, RENDER_EFFE, RENDER_BASC},
         {DISPLAY_WARP}},
        {"Nothing Display", {RENDER_BASC}, {}},
        {"Heat Gradient Display", {RENDER_BASC}, {}, COLOUR_GRAD},
        {"Life Gradient Display", {RENDER_BASC}, {}, COLOUR_LIFE},
    };
    return presets;
}
