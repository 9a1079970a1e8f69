/*
 * Writes pixels and glyphs into a picture and replaces it by a scaled copy. SetCharacter sends the
 * glyph's pixels through SetPixel, which clips and darkens them. Resize settles both sides first,
 * then hands them to a scaler and takes over the result if there is one.
 */
#include "graphics/ImageBuffer.h"

#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "graphics/Scaling.h"
#include "util/Numbers.h"

#include <algorithm>

namespace {

constexpr int FollowsOtherSide = -1;

/// `side`, scaled as the other side is from `before` to `after`.
int InProportion(int side, int before, int after) {
    // Rounds down, but to no less than 1: a 1000 by 2 picture brought to width 100 would otherwise
    // get height 0.
    return std::max(SaturateToInt(std::int64_t(side) * after / before), 1);
}

} // namespace

void ImageBuffer::SetPixel(int x, int y, Rgba colour) {
    // The shift divides by 256, so a channel of 255 at alpha 255 is stored as 254.
    const auto scaled = [&](int channel) { return (channel * colour.A) >> 8; };
    if (Contains(x, y))
        At(x, y) = Rgba{scaled(colour.R), scaled(colour.G), scaled(colour.B)}.ToPixel();
}

int ImageBuffer::SetCharacter(int x, int y, unsigned char character, Rgba colour) {
    const Glyph glyph = BuiltInFont[character];
    glyph.ForEachPixel(colour.A, [&](int column, int row, int alpha) {
        SetPixel(x + column, y + row, colour.WithAlpha(alpha));
    });
    return x + glyph.Width();
}

void ImageBuffer::Resize(int newWidth, int newHeight, bool resample, bool keepAspect) {
    // InProportion divides by a side, so an empty picture has to leave here.
    if (Pixels().empty())
        return;
    if (keepAspect && newWidth > 0 && newHeight > 0) {
        // Fitting 200 by 100 into 50 by 50 compares 100 * 50 with 200 * 50: the width is tighter,
        // and the height follows as 100 * 50 / 200 = 25.
        const bool widthIsTighter =
            std::int64_t(Height()) * newWidth <= std::int64_t(Width()) * newHeight;
        (widthIsTighter ? newHeight : newWidth) = FollowsOtherSide;
    }
    if (newHeight == FollowsOtherSide)
        newHeight = InProportion(Height(), Width(), newWidth);
    else if (newWidth == FollowsOtherSide)
        newWidth = InProportion(Width(), Height(), newHeight);

    auto scaled = resample ? Graphics::Resample(*this, newWidth, newHeight)
                           : ScaleNearest(*this, newWidth, newHeight);
    if (scaled)
        *this = std::move(*scaled);
}
