/*
 * Draws a bar that is filled up to a percentage or, while the amount is unknown, crossed by a
 * block that goes round and round. Update advances the block's position and Paint turns it into
 * pixels.
 */
#include "interface/ProgressBar.h"

#include "util/Numbers.h"

#include <algorithm>

namespace ui {
namespace {

constexpr int Full = 100;
constexpr int Inset = 2;
constexpr int BlockWidth = 40;
constexpr int StatusHeight = 8; ///< what the status is centred by

} // namespace

ProgressBar::ProgressBar(Point position, Point size, int percent, std::string text)
    : Component(position, size), status(std::move(text)) {
    SetProgress(percent);
}

void ProgressBar::SetProgress(int percent) {
    // Only the top is capped, so that Indeterminate, which is negative, gets through.
    progress = std::min(percent, Full);
}

void ProgressBar::Update(float dt) {
    animation += dt;
    if (animation > Full)
        animation = 0;
}

void ProgressBar::Paint(Graphics& g, Point at) {
    g.DrawRect(at.X, at.Y, Size.X, Size.Y, White);
    PaintFill(g, at);
    g.DrawText(at.X + (Size.X - Graphics::TextWidth(status)) / 2,
               at.Y + (Size.Y - StatusHeight) / 2, status, progress >= Full / 2 ? Black : White);
}

void ProgressBar::PaintFill(Graphics& g, Point at) const {
    const int track = Size.X - 2 * Inset;
    const auto fill = [&](int x, int width) {
        g.FillRect(at.X + Inset + x, at.Y + Inset, width, Size.Y - 2 * Inset, StyleAmber);
    };
    if (progress == Indeterminate) {
        // What runs off the right end comes in again on the left.
        const float start = track * animation / Full;
        // A bar 104 wide has a track of 100: at 90 percent the block has 11 pixels before the end,
        // and the other 29 start at the left.
        const int beforeEnd = std::min(BlockWidth, ToInt(track + 1 - start));
        fill(ToInt(start), beforeEnd);
        fill(0, BlockWidth - beforeEnd);
    } else if (progress > 0) {
        fill(0, static_cast<int>(std::int64_t{track} * progress / Full));
    }
}

} // namespace ui
