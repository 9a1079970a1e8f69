/*
 * Draws the picture for a decoration mode: a symbol on grey, a gradient, a cross or a plain
 * swatch. Each starts as a filled image of the icon's size, which is then drawn on and returned by
 * value.
 */
#include "game/view/DecorationIcon.h"

#include "game/ToolButton.h"
#include "simulation/Simulation.h"

#include <algorithm>

namespace {

ImageBuffer Plain(Pixel colour) {
    ImageBuffer icon(ToolButton::IconSize.X, ToolButton::IconSize.Y);
    std::ranges::fill(icon.Pixels(), colour);
    return icon;
}

Pixel OverBlack(Rgba c) {
    return Rgba{c.R * c.A >> 8, c.G * c.A >> 8, c.B * c.A >> 8}.ToPixel();
}

ImageBuffer Crossed(Rgba colour) {
    ImageBuffer icon = Plain(OverBlack(colour));
    // Half the range away, so the cross stands out from the colour: 200 becomes 327 % 256 = 71.
    const auto opposite = [](int channel) { return (channel + 127) % 256; };
    const Pixel ink = OverBlack({opposite(colour.R), opposite(colour.G), opposite(colour.B)});
    // Two strokes, each two pixels wide, swap sides over eight rows: x is 9, 10, 16, 17 in the
    // first and 16, 17, 9, 10 in the last.
    for (int step = 0; step < 8; ++step)
        for (const int x : {9 + step, 10 + step, 16 - step, 17 - step})
            icon.At(x, 3 + step) = ink;
    return icon;
}

/// Green fades as blue grows. Blue passes 255 and spills into green, which gives the bands.
ImageBuffer Smudged() {
    constexpr Pixel Full = 255 * 255;
    ImageBuffer icon = Plain(0);
    for (int x = 0; x < icon.Width(); ++x) {
        const Pixel green = Full - 5 * 255 * x;
        // At x = 2 green is 62475 and the blue part 67575 >> 8 = 263, or 0x107; its ninth bit
        // turns green 0xF4 into 0xF5.
        const Pixel colour = (2 * Full - green) >> 8 | (green & ~0xFFu);
        for (int y = 0; y < icon.Height(); ++y)
            icon.At(x, y) = colour;
    }
    return icon;
}

ImageBuffer Operator(char symbol, int y, Rgba colour) {
    ImageBuffer icon = Plain(0x313131);
    icon.AddCharacter(11, y, symbol, colour.WithAlpha(255));
    return icon;
}

} // namespace

ImageBuffer DecorationIcon(int mode, Rgba colour) {
    switch (mode) {
    case DECO_ADD: return Operator('+', 4, colour);
    case DECO_SUBTRACT: return Operator('-', 4, colour);
    case DECO_MULTIPLY: return Operator('x', 3, colour);
    case DECO_DIVIDE: return Operator('/', 4, colour);
    case DECO_SMUDGE: return Smudged();
    case DECO_CLEAR: return Crossed(colour);
    default: return Plain(OverBlack(colour));
    }
}
