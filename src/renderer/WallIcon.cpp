/*
 * Paints the picture for a wall's tool button. `WallIcon` asks `IconPixel` about each point,
 * leaves it unpainted where there is no colour, and then lays a cross or a wave over two of the
 * walls.
 */
#include "graphics/Glyphs.h"
#include "renderer/Renderer.h"
#include "renderer/WallPatterns.h"
#include "util/Numbers.h"

#include <cmath>

namespace {

std::optional<Pixel> IconPixel(int wall, int x, int y, int width, int height) {
    constexpr Pixel StreamlineFrame = 0xA0A0A0;
    const Pixel colour = WallTypes[wall].colour;
    switch (wall) {
    case WL_EWALL:
    case WL_EHOLE: {
        // Closed on one side of a slanting edge and open on the other.
        const bool open = (x >= width / 4 + y) == (wall == WL_EWALL);
        // Only the shape comes from `WL_EWALL`; the colour is the wall's own. With a width of 32,
        // the edge in row 4 lies at column 12: an E-wall is open from there on, an E-hole before
        // it.
        return WallPixel(WL_EWALL, open, x, y) ? std::optional(colour) : std::nullopt;
    }
    case WL_NONE:
        if (x >= width / 2 || (x > 0 && WallPixel(WL_ABSORB, false, x - 1, y)))
            return colour;
        return std::nullopt;
    case WL_STREAMLINE:
        if (x == 0 || y == 0 || x == width - 1 || y == height - 1)
            return StreamlineFrame;
        return std::nullopt;
    default: return WallPixel(wall, false, x, y);
    }
}

void DrawEraserCross(ImageBuffer& icon) {
    // The columns of the arms are fixed, and the width decides just how many rows they run: at
    // width 26, rows 3 to 10, crossing between rows 6 and 7.
    for (int y = 3; y < (icon.Width() - 4) / 2; y++) {
        for (int x : {6 + y, 7 + y, 19 - y, 20 - y})
            icon.SetPixel(x, y, {255, 0, 0});
    }
}

void DrawStreamlineWave(ImageBuffer& icon) {
    icon.SetCharacter(4, 2, glyph::Dot, White);
    for (int x = icon.Width() / 3; x < icon.Width(); x++)
        icon.SetPixel(x, 7 + ToInt(std::cos(0.3f * x) * 3.9f), White);
}

} // namespace

std::optional<ImageBuffer> Renderer::WallIcon(int wall, int width, int height) {
    if (wall < 0 || wall >= WallTypeCount)
        return std::nullopt;
    ImageBuffer icon(width, height);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            if (const auto colour = IconPixel(wall, x, y, width, height))
                icon.SetPixel(x, y, Rgba::FromPixel(*colour));
        }
    }
    if (wall == WL_NONE)
        DrawEraserCross(icon);
    if (wall == WL_STREAMLINE)
        DrawStreamlineWave(icon);
    return icon;
}
