/*
 * Finds a line of text in a picture of the screen by drawing the text itself and sliding the
 * result over the picture. Stencil keeps the fully white and the untouched pixels of the drawing
 * and drops the partly covered ones. FindText returns the topmost place where Fits holds, and the
 * leftmost of those in one row.
 */
#include "support/interface/FindText.h"

#include "graphics/Graphics.h"

#include <algorithm>
#include <stdexcept>

namespace {

/// The pixels of a text that are wholly covered, and those between them that are not touched.
struct Stencil {
    ui::Point size;
    std::vector<ui::Point> ink;
    std::vector<ui::Point> gaps;

    explicit Stencil(std::string_view text)
        : size{Graphics::TextWidth(text), Graphics::GlyphHeight} {
        Canvas drawn(size.X, size.Y);
        drawn.DrawText(0, 0, text, White);
        for (int y = 0; y < size.Y; ++y) {
            for (int x = 0; x < size.X; ++x) {
                if (drawn.At(x, y) == White.ToPixel())
                    ink.push_back({x, y});
                else if (drawn.At(x, y) == 0)
                    gaps.push_back({x, y});
            }
        }
        // Fits reads ink[0], so a text that leaves no ink must be refused here.
        if (ink.empty())
            throw std::invalid_argument("There is nothing to see of that text");
    }

    // The first ink pixel gives the colour to expect, so the text may have any single colour. A
    // gap of that colour rules the place out; otherwise every plain area would match.
    bool Fits(const Canvas& screen, ui::Point origin) const {
        const auto pixelAt = [&](ui::Point p) { return screen.At(origin.X + p.X, origin.Y + p.Y); };
        const auto isInked = [&](ui::Point p) { return pixelAt(p) == pixelAt(ink[0]); };
        return std::ranges::none_of(gaps, isInked) && std::ranges::all_of(ink, isInked);
    }
};

} // namespace

std::optional<ui::Point> FindText(const Canvas& screen, std::string_view text) {
    const Stencil stencil(text);
    for (int y = 0; y + stencil.size.Y <= WindowHeight; ++y)
        for (int x = 0; x + stencil.size.X <= WindowWidth; ++x)
            if (stencil.Fits(screen, {x, y}))
                return ui::Point{x, y};
    return std::nullopt;
}
